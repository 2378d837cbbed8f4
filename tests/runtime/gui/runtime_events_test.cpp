/*
 * Tests how the runtime delivers keys, mouse presses, button actions and timer firings to window
 * handlers, by reading the log of handler calls that the test windows keep. Keys reach KeyDown
 * handlers either as their text or as a control character. A true result drops the key, and Return
 * pushes a default button. A handler that raises is shown through the scripted platform's message
 * expectations, and later events still arrive. Delegates are checked against the form given for
 * their handler when they are created. Timers run only when the scripted clock is advanced.
 */
#include <gmock/gmock.h>

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <functional>
#include <stdexcept>

#include "runtime/core/exceptions.h"
#include "runtime/gui/application.h"
#include "runtime/gui/delegate.h"
#include "runtime/gui/runtime_cast.h"
#include "runtime/gui/window_registry.h"
#include "tests/support/runtime_test_windows.h"

namespace runtimetest {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Each test gets the registered FormWnd from the window registry, with a log that holds only what
// the test itself caused.
class EventsTest : public RuntimeTest {
 protected:
  // Events are processed before the log is cleared, so entries written while the window opens are
  // flushed and then dropped rather than showing up in the first assertion.
  void SetUp() override {
    FormWnd::Register();
    window = &rt::GetOrCreateWindow<FormWnd>(FormWnd::kClassName);
    ProcessEvents();
    window->log.clear();
  }

  // The QLineEdit inside CountFld, which is what the QTest-based key helpers must target.
  QLineEdit& CountEditor() { return window->CountFld().Editor(); }

  FormWnd* window = nullptr;
};

// The first log entry must be the reported text. Keys with text report it as it stands. Other keys
// report a code in angle brackets: Ctrl+B reports <2> even though the platform gives "b", while
// Ctrl+Alt+Q reports the platform's "@". Modifiers, lock keys, dead keys and compose log nothing.
TEST_F(EventsTest, KeyDownGetsEachKeyAsTextOrAsItsControlCharacter) {
  struct Row {
    const char* what;
    int key;
    QString text;
    const char* reported;  // nullptr: not reported
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
  };
  const std::vector<Row> rows = {
      {"a digit", Qt::Key_5, "5", "5"},
      {"an accented letter", Qt::Key_Eacute, QString::fromUtf8("é"), "é"},
      {"backspace without text", Qt::Key_Backspace, "", "<8>"},
      {"backspace with the platform's text", Qt::Key_Backspace, "\b", "<8>"},
      {"tab", Qt::Key_Tab, "", "<9>"},
      {"return", Qt::Key_Return, "", "<13>"},
      {"keypad enter", Qt::Key_Enter, "", "<13>"},
      {"escape", Qt::Key_Escape, "", "<27>"},
      {"left", Qt::Key_Left, "", "<28>"},
      {"right", Qt::Key_Right, "", "<29>"},
      {"up", Qt::Key_Up, "", "<30>"},
      {"down", Qt::Key_Down, "", "<31>"},
      {"delete", Qt::Key_Delete, "", "<127>"},
      {"home", Qt::Key_Home, "", "<1>"},
      {"end", Qt::Key_End, "", "<4>"},
      {"page up", Qt::Key_PageUp, "", "<11>"},
      {"page down", Qt::Key_PageDown, "", "<12>"},
      {"insert", Qt::Key_Insert, "", "<5>"},
      {"help", Qt::Key_Help, "", "<5>"},
      {"F1", Qt::Key_F1, "", "<16>"},
      {"F5", Qt::Key_F5, "", "<16>"},
      {"F12", Qt::Key_F12, "", "<16>"},
      {"print", Qt::Key_Print, "", "<16>"},
      {"pause", Qt::Key_Pause, "", "<16>"},
      {"menu", Qt::Key_Menu, "", "<16>"},
      {"a key the platform has no name for", Qt::Key_unknown, "", "<16>"},
      {"a function key with Ctrl held", Qt::Key_F5, "", "<16>", Qt::ControlModifier},
      {"Ctrl with a letter that the platform gives as text", Qt::Key_B, "b", "<2>",
       Qt::ControlModifier},
      {"Ctrl and Shift with a letter", Qt::Key_D, "D", "<4>",
       Qt::ControlModifier | Qt::ShiftModifier},
      {"Ctrl with a letter that the platform gives no text", Qt::Key_E, "", "<5>",
       Qt::ControlModifier},
      {"Ctrl and Alt with a letter, the platform's character", Qt::Key_Q, "@", "@",
       Qt::ControlModifier | Qt::AltModifier},
      {"shift alone", Qt::Key_Shift, "", nullptr, Qt::ShiftModifier},
      {"ctrl alone", Qt::Key_Control, "", nullptr, Qt::ControlModifier},
      {"alt alone", Qt::Key_Alt, "", nullptr, Qt::AltModifier},
      {"meta alone", Qt::Key_Meta, "", nullptr, Qt::MetaModifier},
      {"alt gr alone", Qt::Key_AltGr, "", nullptr},
      {"caps lock", Qt::Key_CapsLock, "", nullptr},
      {"num lock", Qt::Key_NumLock, "", nullptr},
      {"scroll lock", Qt::Key_ScrollLock, "", nullptr},
      {"a dead key, which only begins a character", Qt::Key_Dead_Acute, "", nullptr},
      {"compose", Qt::Key_Multi_key, "", nullptr},
  };
  // The log is cleared and the focus reset on every row, so an entry left by one row, such as
  // Return's button action, cannot be read as the next row's.
  for (const Row& row : rows) {
    window->log.clear();
    window->CountFld().SetFocus();
    PressKey(&CountEditor(), row.key, row.text, row.modifiers);
    if (row.reported == nullptr) {
      EXPECT_THAT(window->log, IsEmpty()) << row.what;
    } else {
      // Return goes on to push the default button; only the first entry is the key's.
      ASSERT_FALSE(window->log.empty()) << row.what;
      EXPECT_EQ(window->log.front(), std::string("KeyDown CountFld ") + row.reported) << row.what;
    }
  }
}

// The form, handling KeyDown as a window too.
class KeyedFormWnd : public FormWnd {
 public:
  // Writes every character as its code in angle brackets, so Ctrl+V logs "<22>". It returns false,
  // and the shortcut test then sees the field's own KeyDown entry after this one.
  bool Event_KeyDown(const rt::String& key) override {
    std::string codes;
    for (const char32_t character : key.Characters()) {
      codes += "<" + std::to_string(static_cast<int>(character)) + ">";
    }
    log.push_back("KeyDown window " + codes);
    return false;
  }
};

// The form under a bar with the standard Edit items and a Print item that no handler answers,
// each with its shortcut. Keys go the platform's way, through the shortcuts first.
class ShortcutKeysTest : public RuntimeTest {
 protected:
  // The File and Edit items all carry Ctrl shortcuts, and the bar is installed through a fresh
  // application object before the window opens. The class is registered with KeyDown among its
  // names, and the test expects the window's own KeyDown entry. The clipboard is cleared so the
  // clipboard checks start from empty.
  void SetUp() override {
    rt::MenuItem& file = AddItem(bar, "FileMenu", "File");
    AddItem(file, "Print", "Print").SetCommandKey("Ctrl+P");
    rt::MenuItem& edit = AddItem(bar, "EditMenu", "Edit");
    AddItem(edit, "EditUndo", "Undo").SetCommandKey("Ctrl+Z");
    AddItem(edit, "EditCut", "Cut").SetCommandKey("Ctrl+X");
    AddItem(edit, "EditCopy", "Copy").SetCommandKey("Ctrl+C");
    AddItem(edit, "EditPaste", "Paste").SetCommandKey("Ctrl+V");
    auto application = std::make_unique<rt::Application>();
    application->SetMenuBar(&bar);
    rt::RuntimeRegisterAppObject(std::move(application));
    rt::RegisterWindowClass(FormWnd::kClassName, {"CreateControls", "KeyDown", "Layout"});
    window = &rt::GetOrCreateWindow<KeyedFormWnd>(FormWnd::kClassName);
    QGuiApplication::clipboard()->clear();
  }

  // The base teardown runs before the application object is released, so it runs while the bar is
  // still installed.
  void TearDown() override {
    QGuiApplication::clipboard()->clear();
    RuntimeTest::TearDown();
    rt::RuntimeReleaseAppObject();
  }

  // Passed to SetMenuBar by address, so it lives as long as the fixture.
  rt::MenuBar bar;
  KeyedFormWnd* window = nullptr;
};

// Where Qt's editor would act on the key itself, the greyed item still does nothing: the text,
// its selection and the clipboard stay as they were.
TEST_F(ShortcutKeysTest, AGreyedItemsShortcutIsAKeyPressForTheWindowAndTheField) {
  // arrange changes the editor after the common reset; by default it does nothing.
  struct Row {
    const char* what;
    Qt::Key key;
    const char* reported;
    std::function<void(QLineEdit&)> arrange = [](QLineEdit&) {};
  };
  const Row rows[] = {
      {"Paste, nothing on the clipboard", Qt::Key_V, "<22>"},
      {"Cut from a password field", Qt::Key_X, "<24>",
       [](QLineEdit& editor) { editor.setEchoMode(QLineEdit::Password); }},
      {"Copy from a password field", Qt::Key_C, "<3>",
       [](QLineEdit& editor) { editor.setEchoMode(QLineEdit::Password); }},
      {"Undo with nothing to take back", Qt::Key_Z, "<26>"},
      {"Print, which no handler answers", Qt::Key_P, "<16>"},
  };
  // Each row starts from "12", all of it selected, with focus in the field. The Ctrl key then has
  // to be logged first by the window and then by the field, with its control code, for example
  // <22> for V and <16> for P.
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    QLineEdit& editor = window->CountFld().Editor();
    window->CountFld().SetText("12");
    // Earlier rows leave the editor in Password mode, so Normal mode is set again before the row's
    // own arrange step.
    editor.setEchoMode(QLineEdit::Normal);
    window->CountFld().SetFocus();
    editor.selectAll();
    QGuiApplication::clipboard()->clear();
    row.arrange(editor);
    // Focus and selection events from the setup are processed before the log is cleared, so only
    // the key's entries are compared.
    ProcessEvents();
    window->log.clear();
    QTest::keyClick(&editor, row.key, Qt::ControlModifier);
    EXPECT_THAT(window->log, ElementsAre(std::string("KeyDown window ") + row.reported,
                                         std::string("KeyDown CountFld ") + row.reported));
    // The unchanged text, the unchanged selection and the empty clipboard show that neither the
    // menu item nor the editor acted on the key.
    EXPECT_EQ(editor.text(), "12");
    EXPECT_EQ(editor.selectedText(), "12");
    EXPECT_TRUE(QGuiApplication::clipboard()->text().isEmpty());
  }
}

// FormWnd's handler is made to return true for "x". Both keys are logged, but only the 4 reaches
// the text.
TEST_F(EventsTest, TrueFromKeyDownDropsTheKeyAndFalseLetsTheFieldTakeIt) {
  window->droppedKeys = "x";
  TypeText(&CountEditor(), "4x");
  EXPECT_EQ(window->CountFld().Text(), rt::String("4"));
  EXPECT_THAT(window->log, ElementsAre("KeyDown CountFld 4", "KeyDown CountFld x"));
}

// CasesFld and CatsFld share one handler, and each entry names the field that sent the key.
TEST_F(EventsTest, EachFieldReportsItselfToTheSharedHandler) {
  TypeText(&window->CasesFld().Editor(), "1");
  TypeText(&window->CatsFld().Editor(), "2");
  EXPECT_THAT(window->log, ElementsAre("KeyDown CasesFld 1", "KeyDown CatsFld 2"));
}

// Typing "!" makes the handler raise, and the platform must show that message. No log entry
// appears for "!", yet the character still lands in the field.
TEST_F(EventsTest, AKeyHandlerThatRaisesIsShownAndTheKeyGoesThrough) {
  platform.ExpectMessage("The key filter failed");
  TypeText(&CountEditor(), "!");
  EXPECT_EQ(window->CountFld().Text(), rt::String("!"));
  EXPECT_EQ(window->CountFld().Editor().text(), "!");
  // The program goes on: the next key reaches the handler as usual.
  TypeText(&CountEditor(), "5");
  EXPECT_THAT(window->log, ElementsAre("KeyDown CountFld 5"));
}

// Return logs its <13> and then the action of ClearBtn, with no button named by the window.
TEST_F(EventsTest, ReturnInAFieldPushesTheFirstDefaultButton) {
  PressKey(&CountEditor(), Qt::Key_Return, "\r");
  EXPECT_THAT(window->log, ElementsAre("KeyDown CountFld <13>", "Action ClearBtn"));
}

// Keypad Enter counts as Return here too, and the button set by SetReturnKeyButton is the one
// pushed.
TEST_F(EventsTest, ReturnPushesTheButtonTheWindowNames) {
  window->SetReturnKeyButton(&window->GoBtn());
  PressKey(&CountEditor(), Qt::Key_Enter);
  EXPECT_THAT(window->log, ElementsAre("KeyDown CountFld <13>", "Action GoBtn"));
}

// Return is dropped by the handler, so no Action entry follows the key.
TEST_F(EventsTest, AReturnTheKeyHandlerDropsPushesNothing) {
  window->droppedKeys = "\r";
  PressKey(&CountEditor(), Qt::Key_Return);
  EXPECT_THAT(window->log, ElementsAre("KeyDown CountFld <13>"));
}

// A mouse click and Push() both reach the same action handler.
TEST_F(EventsTest, AClickRunsTheButtonsAction) {
  ClickMouse(window->GoBtn().Widget(), {10, 10});
  window->ClearBtn().Push();
  EXPECT_THAT(window->log, ElementsAre("Action GoBtn", "Action ClearBtn"));
}

// ClearBtn's action raises "Clear failed", which must be shown and logs nothing. The click on
// GoBtn that follows is still handled, and the window stays open.
TEST_F(EventsTest, AnActionThatRaisesIsShownAndTheWindowStaysUsable) {
  window->failingHandler = "ClearBtn_Action";
  platform.ExpectMessage("Clear failed");
  ClickMouse(window->ClearBtn().Widget(), {10, 10});
  ClickMouse(window->GoBtn().Widget(), {10, 10});
  EXPECT_THAT(window->log, ElementsAre("Action GoBtn"));
  EXPECT_TRUE(window->IsOpen());
}

// The press at 12,34 on the canvas widget is logged as 12,34. A Leave event sent straight to the
// widget produces MouseExit.
TEST_F(EventsTest, CanvasMouseDownGetsCanvasCoordinatesAndMouseExitTheLeaving) {
  PressMouse(window->Logo().Widget(), {12, 34});
  QEvent leave(QEvent::Leave);
  QCoreApplication::sendEvent(window->Logo().Widget(), &leave);
  EXPECT_THAT(window->log, ElementsAre("MouseDown Logo 12,34", "MouseExit Logo"));
}

// A press at 5,5 on the label arrives at the canvas as 135,60, so the label's corner lies at
// 130,55 in canvas coordinates.
TEST_F(EventsTest, APressOnTheLabelOverTheCanvasIsNotTheCanvasesUnlessPassedOn) {
  // The credit label takes no presses, so the canvas under it gets them, in its coordinates.
  PressMouse(window->Credit().Widget(), {5, 5});
  EXPECT_THAT(window->log, ElementsAre("MouseDown Logo 135,60"));
}

// A subclass overriding a handler: the delegate bound in the base class calls the override.
class OverridingWnd : public FormWnd {
 public:
  void GoBtn_Action(rt::PushButton&) override { log.push_back("overridden GoBtn"); }
};

// The window is built directly rather than through the registry, and its log is never cleared.
// Constructor's "Open" entry therefore comes before the override's entry.
TEST_F(EventsTest, DelegatesCallTheWindowsOverride) {
  OverridingWnd overriding;
  overriding.Constructor();
  overriding.GoBtn().Push();
  EXPECT_THAT(overriding.log, ElementsAre("Open", "overridden GoBtn"));
}

// RuntimeCreateDelegate compares the form string with the member function's parameters and result.
// Every mismatch below raises IllegalCastException.
TEST_F(EventsTest, ADelegateWhoseFormDoesNotMatchItsHandlerRaises) {
  struct Row {
    const char* what;
    std::function<rt::Delegate()> make;
  };
  const std::vector<Row> rows = {
      {"another control class",
       [&] {
         return rt::RuntimeCreateDelegate(*window, &FormWnd::CountFld_KeyDown,
                                          "( PushButton, String ) as Boolean");
       }},
      {"the result left out",
       [&] {
         return rt::RuntimeCreateDelegate(*window, &FormWnd::CountFld_KeyDown,
                                          "( TextField, String )");
       }},
      {"a result the handler lacks",
       [&] {
         return rt::RuntimeCreateDelegate(*window, &FormWnd::GoBtn_Action,
                                          "( PushButton ) as Boolean");
       }},
      {"a parameter too many",
       [&] {
         return rt::RuntimeCreateDelegate(*window, &FormWnd::Logo_MouseExit, "( Canvas, Integer )");
       }},
      {"the coordinates as texts",
       [&] {
         return rt::RuntimeCreateDelegate(*window, &FormWnd::Logo_MouseDown,
                                          "( Canvas, String, String ) as Boolean");
       }},
  };
  for (const Row& row : rows) {
    EXPECT_THROW(row.make(), rt::IllegalCastException) << row.what;
  }
  // Spacing is not part of a form.
  EXPECT_EQ(rt::RuntimeCreateDelegate(*window, &FormWnd::CountFld_KeyDown,
                                      "(TextField,String)  as  Boolean")
                .Form(),
            "( TextField, String ) as Boolean");
}

// The numbers 9 and 15 are events that the button's and the label's classes do not have, which
// raises UnsupportedFormatException. A PushButton-form delegate given for KeyDown raises
// IllegalCastException. None of these failures disturbs the binding already in place.
TEST_F(EventsTest, BindingToAnEventTheClassLacksOrOfAnotherFormRaises) {
  const rt::Delegate action =
      rt::RuntimeCreateDelegate(*window, &FormWnd::GoBtn_Action, "( PushButton )");
  EXPECT_THROW(rt::RuntimeAddEventHandler(window->GoBtn(), 9, action),
               rt::UnsupportedFormatException);
  EXPECT_THROW(rt::RuntimeAddEventHandler(window->Credit(), 15, action),
               rt::UnsupportedFormatException);
  EXPECT_THROW(rt::RuntimeAddEventHandler(window->CountFld(), rt::TextField::kKeyDownEvent, action),
               rt::IllegalCastException);
  // The field's own handler is still bound.
  TypeText(&CountEditor(), "1");
  EXPECT_THAT(window->log, ElementsAre("KeyDown CountFld 1"));
}

// The delegate is made for a window that is deleted before the delegate is bound to the live
// window's button. Pushing the button logs nothing.
TEST_F(EventsTest, ADelegateOfAWindowThatIsGoneDoesNothing) {
  auto* doomed = new FormWnd;
  doomed->Constructor();
  const rt::Delegate action =
      rt::RuntimeCreateDelegate(*doomed, &FormWnd::GoBtn_Action, "( PushButton )");
  delete doomed;
  rt::RuntimeAddEventHandler(window->GoBtn(), rt::PushButton::kActionEvent, action);
  window->GoBtn().Push();
  EXPECT_THAT(window->log, IsEmpty());
}

// A window with a timer, as the splash window has.
class TimerWnd : public rt::Window {
 public:
  // These are static because the registry builds the window itself. TimerTest's SetUp resets them
  // before each test.
  static constexpr const char* kClassName = "TimerWnd.TimerWnd";
  static inline std::int64_t runMode = rt::Timer::kSingle;
  static inline int fired = 0;
  static inline bool raise = false;

  TimerWnd() : rt::Window(kClassName) {}
  // Timer1 gets a 4000 ms period and the run mode held in runMode, then its action is bound to
  // Timer1_Action.
  void CreateControls() override {
    auto timer = New<rt::Timer>();
    timer->Constructor();
    AddControl(std::move(timer), "Timer1");
    rt::RuntimeCheckCast<rt::Timer>(ControlByName("Timer1"))
        .SetProperties(Encode({Integer("Period", 4000), Integer("RunMode", runMode)}));
    rt::RuntimeAddEventHandler(
        *ControlByName("Timer1"), rt::Timer::kActionEvent,
        rt::RuntimeCreateDelegate(*this, &TimerWnd::Timer1_Action, "( Timer )"));
  }
  // fired is counted before the raise, so a raising call still counts.
  virtual void Timer1_Action(rt::Timer&) {
    ++fired;
    if (raise) throw rt::NilObjectException("Nil object in the timer");
  }
};

class TimerTest : public RuntimeTest {
 protected:
  // The statics outlive each test, so they are set back to a single, non-raising timer that has
  // never fired.
  void SetUp() override {
    rt::RegisterWindowClass(TimerWnd::kClassName, {"CreateControls"});
    TimerWnd::runMode = rt::Timer::kSingle;
    TimerWnd::fired = 0;
    TimerWnd::raise = false;
  }
};

// Nothing fires at 3999 ms, one firing happens at 4000, and nothing more follows in the next 20000
// ms. After its firing the timer's RunMode reads kOff.
TEST_F(TimerTest, ASingleTimerFiresOnceWhenItsPeriodHasPassed) {
  auto& window = rt::GetOrCreateWindow<TimerWnd>(TimerWnd::kClassName);
  platform.AdvanceClock(3999);
  EXPECT_EQ(TimerWnd::fired, 0);
  platform.AdvanceClock(1);
  EXPECT_EQ(TimerWnd::fired, 1);
  platform.AdvanceClock(20000);
  EXPECT_EQ(TimerWnd::fired, 1);
  EXPECT_EQ(rt::RuntimeCheckCast<rt::Timer>(window.ControlByName("Timer1")).RunMode(),
            rt::Timer::kOff);
}

// 12000 ms with a 4000 ms period gives three firings.
TEST_F(TimerTest, AMultipleTimerFiresEveryPeriod) {
  TimerWnd::runMode = rt::Timer::kMultiple;
  rt::GetOrCreateWindow<TimerWnd>(TimerWnd::kClassName);
  platform.AdvanceClock(12000);
  EXPECT_EQ(TimerWnd::fired, 3);
}

// The first advance runs while the closed window still exists, and ProcessEvents then lets it be
// deleted. Neither state fires the timer.
TEST_F(TimerTest, TheTimerOfAClosedWindowDoesNothing) {
  auto& window = rt::GetOrCreateWindow<TimerWnd>(TimerWnd::kClassName);
  window.close();
  platform.AdvanceClock(4000);  // before the closed window is deleted
  ProcessEvents();
  platform.AdvanceClock(4000);
  EXPECT_EQ(TimerWnd::fired, 0);
}

// The raise is shown as a message, and the single firing is still counted.
TEST_F(TimerTest, ATimerActionThatRaisesIsShown) {
  TimerWnd::raise = true;
  rt::GetOrCreateWindow<TimerWnd>(TimerWnd::kClassName);
  platform.ExpectMessage("Nil object in the timer");
  platform.AdvanceClock(4000);
  EXPECT_EQ(TimerWnd::fired, 1);
}

}  // namespace
}  // namespace runtimetest
