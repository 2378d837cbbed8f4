/*
 * Tests the program's menu bar, first on its own and then in the program's windows. Flatten turns
 * the bar into one ItemRow per menu and per item, and Describe turns a row into a single line, so
 * the structure tests compare whole rows in order. The MenuBarInWindows fixture runs the program
 * with this bar. Its helpers read the captions a shown menu holds, open a menu to read an item's
 * enabled state as the user would see it, and prepare selections. The window tests then check
 * which items run a handler in each front window, how shortcuts and Undo behave, and that Quit
 * works from every window.
 */
#include "app/menu.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "runtime/gui/open_windows.h"
#include "runtime/gui/quit.h"
#include "runtime/gui/text_area.h"
#include "runtime/gui/text_field.h"
#include "tests/windows/program_fixture.h"
#include "windows/help_text.h"

namespace {

using testsupport::Choose;
using testsupport::MenuAction;
using testsupport::MenuBarOf;

using ::testing::ElementsAre;

// One row per menu or item. Every field is a string, so a mismatch prints readably; `parent` is
// the owning menu's Name, not its Text.
struct ItemRow {
  std::string parent;  // "bar" for a top-level menu
  std::string className;
  std::string name;
  std::string text;
  std::string commandKey;
};

// Walks two levels only: each top-level menu, then its items. For example, a bar with File(Quit,
// Print) yields three rows: File under "bar", then Quit and Print under File's Name.
std::vector<ItemRow> Flatten(const rt::MenuItem& bar) {
  std::vector<ItemRow> rows;
  for (std::size_t i = 0; i < bar.Count(); ++i) {
    const rt::MenuItem& menu = bar.Item(i);
    rows.push_back({"bar", std::string(menu.ClassName()), menu.Name().ToUtf8(),
                    menu.Text().ToUtf8(), menu.CommandKey().ToUtf8()});
    for (std::size_t j = 0; j < menu.Count(); ++j) {
      const rt::MenuItem& item = menu.Item(j);
      rows.push_back({menu.Name().ToUtf8(), std::string(item.ClassName()), item.Name().ToUtf8(),
                      item.Text().ToUtf8(), item.CommandKey().ToUtf8()});
      // An item with sub-items fails the test here, because Flatten would not list them.
      EXPECT_EQ(item.Count(), 0u) << item.Name().ToUtf8();
    }
  }
  return rows;
}

// Gives one line per row, e.g. `bar / MenuItem UntitledMenu2 "File" []`, so a failed comparison
// shows every field at once.
std::string Describe(const ItemRow& row) {
  return row.parent + " / " + row.className + " " + row.name + " \"" + row.text + "\" [" +
         row.commandKey + "]";
}

// Untitled items with empty text are part of the bar and are checked in place, as is the "-" item.
TEST(MenuBar, HoldsTheTwentyItemsInTheirOrder) {
  const std::vector<ItemRow> expected = {
      {"bar", "MenuItem", "UntitledMenu3", "", ""},
      {"bar", "MenuItem", "UntitledMenu2", "File", ""},
      {"UntitledMenu2", "QuitMenuItem", "FileQuit", "Quit", "Ctrl+Q"},
      {"UntitledMenu2", "MenuItem", "Print", "Print", "Ctrl+P"},
      {"UntitledMenu2", "MenuItem", "UntitledMenu8", "", ""},
      {"bar", "MenuItem", "UntitledMenu0", "Edit", ""},
      {"UntitledMenu0", "MenuItem", "EditUndo", "Undo", "Ctrl+Z"},
      {"UntitledMenu0", "MenuItem", "UntitledMenu1", "-", ""},
      {"UntitledMenu0", "MenuItem", "EditCut", "Cut", "Ctrl+X"},
      {"UntitledMenu0", "MenuItem", "EditCopy", "Copy", "Ctrl+C"},
      {"UntitledMenu0", "MenuItem", "EditPaste", "Paste", "Ctrl+V"},
      {"UntitledMenu0", "MenuItem", "EditClear", "", ""},
      {"UntitledMenu0", "MenuItem", "UntitledMenu7", "", ""},
      {"bar", "MenuItem", "WindowMenu", "Window", ""},
      {"WindowMenu", "MenuItem", "ControlMenuItem", "Control", ""},
      {"WindowMenu", "MenuItem", "DescriptionMenuItem", "Description", ""},
      {"WindowMenu", "MenuItem", "AboutMenuItem", "About Quorvane", ""},
      {"WindowMenu", "MenuItem", "UntitledMenu6", "", ""},
      {"WindowMenu", "AppleMenuItem", "UntitledMenu5", "", ""},
      {"bar", "MenuItem", "UntitledMenu4", "", ""},
  };
  const std::vector<ItemRow> rows = Flatten(quorvane::Menu());
  // Stops before the loop could index `expected` past its end when the counts differ.
  ASSERT_EQ(rows.size(), expected.size());
  for (std::size_t i = 0; i < rows.size(); ++i) {
    // The row number is 1-based, matching the order of `expected` as written.
    EXPECT_EQ(Describe(rows[i]), Describe(expected[i])) << "row " << i + 1;
  }
}

// Covers both levels: each top-level menu and each of its items.
TEST(MenuBar, EveryItemIsAutoEnabledAndVisible) {
  const rt::MenuItem& bar = quorvane::Menu();
  for (std::size_t i = 0; i < bar.Count(); ++i) {
    const rt::MenuItem& menu = bar.Item(i);
    EXPECT_TRUE(menu.AutoEnable() && menu.Visible()) << menu.Name().ToUtf8();
    for (std::size_t j = 0; j < menu.Count(); ++j) {
      EXPECT_TRUE(menu.Item(j).AutoEnable() && menu.Item(j).Visible())
          << menu.Item(j).Name().ToUtf8();
    }
  }
}

// The bar is one shared object. Child looks up a direct child by its Name, so "File" (a Text) and
// "FileQuit" (a grandchild) are not found.
TEST(MenuBar, IsBuiltOnceAndFoundByNameNotByText) {
  ::Menu& first = quorvane::Menu();
  const std::size_t itemsBefore = Flatten(first).size();
  ::Menu& second = quorvane::Menu();
  EXPECT_EQ(&first, &second);
  // An unchanged row count after the second call shows that nothing was added to the shared bar.
  EXPECT_EQ(Flatten(second).size(), itemsBefore) << "a second call builds nothing";

  const rt::MenuItem* file = first.Child("UntitledMenu2");
  ASSERT_NE(file, nullptr);
  EXPECT_EQ(file->Text().ToUtf8(), "File");
  EXPECT_EQ(first.Child("File"), nullptr);
  EXPECT_EQ(first.Child("FileQuit"), nullptr) << "only direct children are found";
}

class MenuBarInWindows : public testsupport::ProgramFixture {
 protected:
  rt::MenuBar& Bar() override { return quorvane::Menu(); }

  // The captions of a shown menu, with "|" for a separator and the shortcut after a tab.
  static std::vector<std::string> Captions(QMenu& menu) {
    // A separator gives "|", and a shortcut is appended in portable form, e.g. "Quit\tCtrl+Q".
    std::vector<std::string> captions;
    for (QAction* action : menu.actions()) {
      if (action->isSeparator()) {
        captions.push_back("|");
        continue;
      }
      std::string caption = action->text().toStdString();
      if (!action->shortcut().isEmpty()) {
        caption += "\t" + action->shortcut().toString(QKeySequence::PortableText).toStdString();
      }
      captions.push_back(caption);
    }
    return captions;
  }

  // Whether the item reads enabled in its menu as the user opens it in `window`.
  static bool EnabledWhenOpened(rt::Window& window, const char* name) {
    // Opens the menu through OpenMenuOf, so the state read is the one the menu shows when opened
    // rather than a stale one. An unknown name fails the test and reads as disabled.
    QAction* action = MenuAction(window, name);
    QMenu* menu = action != nullptr ? testsupport::OpenMenuOf(window, *action) : nullptr;
    if (menu == nullptr) {
      ADD_FAILURE() << "no item " << name;
      return false;
    }
    const bool enabled = action->isEnabled();
    // Hidden again, so the next query starts with no menu open.
    menu->hide();
    return enabled;
  }

  static void SelectAllOf(rt::TextField& field) {
    // Focus comes first, so the selection is made in the focused editor.
    field.SetFocus();
    qobject_cast<QLineEdit*>(field.Widget())->selectAll();
  }

  // Focuses the main window's report area with "kappa" selected in it, as the program selects.
  static void SelectInReport(ControlWnd& main, bool readOnly = false) {
    // The area is enabled and filled by the program; characters 0 to 5 of "kappa = 0.430" select
    // "kappa".
    main.ResultsFld().SetEnabled(true);
    main.ResultsFld().SetText("kappa = 0.430");
    if (readOnly) main.ResultsFld().SetReadOnly(true);
    main.ResultsFld().SetSelectionStart(0);
    main.ResultsFld().SetSelectionLength(5);
    main.ResultsFld().SetFocus();
  }
};

// Only titled menus and items appear. Untitled ones (empty text) are not shown, and the "-" item
// shows as a separator, so Edit lists five entries although it holds seven items.
TEST_F(MenuBarInWindows, EveryWindowShowsTheTitledMenusAndTheirItemsWithShortcuts) {
  for (rt::Window* window : std::vector<rt::Window*>{
           &quorvane::ControlWnd(), &quorvane::DescriptionWnd(), &quorvane::AboutWnd()}) {
    SCOPED_TRACE(window->ClassName());
    QMenuBar* bar = MenuBarOf(*window);
    ASSERT_NE(bar, nullptr);
    std::vector<std::string> titles;
    for (QAction* action : bar->actions()) titles.push_back(action->text().toStdString());
    EXPECT_THAT(titles, ElementsAre("File", "Edit", "Window"));
    EXPECT_THAT(Captions(*bar->actions()[0]->menu()), ElementsAre("Quit\tCtrl+Q", "Print\tCtrl+P"));
    EXPECT_THAT(Captions(*bar->actions()[1]->menu()),
                ElementsAre("Undo\tCtrl+Z", "|", "Cut\tCtrl+X", "Copy\tCtrl+C", "Paste\tCtrl+V"));
    EXPECT_THAT(Captions(*bar->actions()[2]->menu()),
                ElementsAre("Control", "Description", "About Quorvane"));
  }
}

TEST_F(MenuBarInWindows, TheBarAddsNothingToTheWindowsContentArea) {
  ControlWnd& main = quorvane::ControlWnd();
  // The content area keeps its full size with the bar present.
  EXPECT_EQ(main.ContentArea()->size(), QSize(500, 520));
}

// A dialog that nobody expects (a print dialog from Print in the main window) fails the test
// through the scripted platform.
TEST_F(MenuBarInWindows, WithTheMainWindowInFrontPrintAndControlRunNoHandler) {
  // The main window has no handler for Print, Control or Quit.
  ControlWnd& main = quorvane::ControlWnd();
  EXPECT_FALSE(main.HasMenuHandler("Print"));
  EXPECT_FALSE(main.HasMenuHandler("ControlMenuItem"));
  EXPECT_FALSE(main.HasMenuHandler("FileQuit"));
  // Hidden first, so that About being visible afterwards can only come from the item.
  quorvane::AboutWnd().Hide();
  // Neither choice may open a window, show a message or raise a print dialog.
  Choose(main, "Print");
  Choose(main, "ControlMenuItem");
  EXPECT_EQ(OpenWindowsOf(DescriptionWnd::kClassName), 0);
  EXPECT_FALSE(quorvane::AboutWnd().isVisible());
  EXPECT_EQ(platform.MessagesShown().size(), 0u);

  // About and Description do act from the main window: one opens the splash, the other one help
  // window.
  Choose(main, "AboutMenuItem");
  EXPECT_TRUE(quorvane::AboutWnd().isVisible());
  Choose(main, "DescriptionMenuItem");
  EXPECT_EQ(OpenWindowsOf(DescriptionWnd::kClassName), 1);
  EXPECT_TRUE(quorvane::DescriptionWnd().isVisible());
}

TEST_F(MenuBarInWindows, WithTheHelpWindowInFrontControlAboutAndPrintAreAnswered) {
  DescriptionWnd& help = quorvane::DescriptionWnd();
  // Choosing it opens nothing, so no main window is counted afterwards.
  Choose(help, "DescriptionMenuItem");  // the help window has no handler for it
  EXPECT_EQ(OpenWindowsOf(ControlWnd::kClassName), 0);

  Choose(help, "ControlMenuItem");
  EXPECT_EQ(OpenWindowsOf(ControlWnd::kClassName), 1);
  EXPECT_TRUE(quorvane::ControlWnd().isVisible());

  quorvane::AboutWnd().Hide();
  Choose(help, "AboutMenuItem");
  EXPECT_TRUE(quorvane::AboutWnd().isVisible());

  // The cancel is queued before Choose. AllAnswered then shows that Print did raise the print
  // dialog and that it was answered.
  platform.CancelPrint();
  Choose(help, "Print");
  EXPECT_TRUE(platform.AllAnswered());
}

TEST_F(MenuBarInWindows, WithTheSplashInFrontOnlyQuitDoesAnything) {
  AboutWnd& splash = quorvane::AboutWnd();
  // None of these four items may open or close a window while the splash is in front.
  for (const char* item : {"Print", "ControlMenuItem", "DescriptionMenuItem", "AboutMenuItem"}) {
    Choose(splash, item);
  }
  EXPECT_EQ(rt::OpenWindows().size(), 1u);
  EXPECT_TRUE(splash.isVisible());
}

TEST_F(MenuBarInWindows, QuitQuitsFromEveryWindowWithCodeZero) {
  for (rt::Window* window : std::vector<rt::Window*>{
           &quorvane::ControlWnd(), &quorvane::DescriptionWnd(), &quorvane::AboutWnd()}) {
    // Read afresh on each pass, so each window must add exactly one Quit call, with code 0.
    const int before = rt::QuitCalls();
    Choose(*window, "FileQuit");
    EXPECT_EQ(rt::QuitCalls(), before + 1) << window->ClassName();
    EXPECT_EQ(rt::LastQuitCode(), 0);
  }
}

TEST_F(MenuBarInWindows, EditItemsActOnTheFocusedTextField) {
  ControlWnd& main = quorvane::ControlWnd();
  main.CasesFld().SetText("30");
  // The key events and selection go to the focus proxy when the field has one.
  auto* editor = qobject_cast<QLineEdit*>(main.CasesFld().Widget()->focusProxy()
                                              ? main.CasesFld().Widget()->focusProxy()
                                              : main.CasesFld().Widget());
  ASSERT_NE(editor, nullptr);
  // Pending events are handled before focusing, so the focus and selection are not overridden
  // afterwards.
  runtimetest::ProcessEvents();
  editor->setFocus();
  editor->selectAll();
  Choose(main, "EditCut");
  EXPECT_EQ(main.CasesFld().Text().ToUtf8(), "");
  Choose(main, "EditPaste");
  // Cut leaves "30" on the clipboard. The first paste gives "30"; the second has room for one
  // character under the limit of 3, so "303".
  Choose(main, "EditPaste");
  EXPECT_EQ(main.CasesFld().Text().ToUtf8(), "303") << "the field keeps its limit of 3";
  // One Undo takes back only the second paste.
  Choose(main, "EditUndo");
  EXPECT_EQ(main.CasesFld().Text().ToUtf8(), "30");
}

// An item reads enabled only when choosing it would do something in the front window: a handler
// of its name there, Quit, or an edit the focused text control can make now.
TEST_F(MenuBarInWindows, AnItemIsEnabledOnlyWhenChoosingItDoesSomething) {
  using Arrange = std::function<rt::Window&()>;
  // `arrange` sets up the state and returns the window whose menus are read. `items` pairs item
  // names with their expected enabled state.
  struct Row {
    const char* name;
    Arrange arrange;
    std::vector<std::pair<const char*, bool>> items;
  };
  // Clears the clipboard and focuses the empty count field, so Paste starts greyed.
  const auto mainWindow = []() -> ControlWnd& {
    QGuiApplication::clipboard()->clear();
    ControlWnd& main = quorvane::ControlWnd();
    main.CasesFld().SetFocus();
    return main;
  };
  const Row rows[] = {
      {"main window",
       mainWindow,
       {{"FileQuit", true},
        {"Print", false},
        {"ControlMenuItem", false},
        {"DescriptionMenuItem", true},
        {"AboutMenuItem", true}}},
      {"help window",
       []() -> rt::Window& { return quorvane::DescriptionWnd(); },
       {{"FileQuit", true},
        {"Print", true},
        {"ControlMenuItem", true},
        {"DescriptionMenuItem", false},
        {"AboutMenuItem", true}}},
      {"splash window, text on the clipboard",
       []() -> rt::Window& {
         // With the splash in front, every edit item reads greyed even with text on the clipboard.
         QGuiApplication::clipboard()->setText(QStringLiteral("12"));
         return quorvane::AboutWnd();
       },
       {{"FileQuit", true},
        {"Print", false},
        {"ControlMenuItem", false},
        {"DescriptionMenuItem", false},
        {"AboutMenuItem", false},
        {"EditUndo", false},
        {"EditCut", false},
        {"EditCopy", false},
        {"EditPaste", false}}},
      {"empty count field focused, clipboard empty",
       mainWindow,
       {{"EditUndo", false}, {"EditCut", false}, {"EditCopy", false}, {"EditPaste", false}}},
      {"count field with its text selected",
       [&]() -> rt::Window& {
         ControlWnd& main = mainWindow();
         // The text is set by the program, so Undo stays greyed while the selection enables Cut
         // and Copy.
         main.CasesFld().SetText("30");
         SelectAllOf(main.CasesFld());
         return main;
       },
       {{"EditUndo", false}, {"EditCut", true}, {"EditCopy", true}, {"EditPaste", false}}},
      {"count field, text on the clipboard",
       [&]() -> rt::Window& {
         rt::Window& main = mainWindow();
         QGuiApplication::clipboard()->setText(QStringLiteral("12"));
         return main;
       },
       {{"EditCut", false}, {"EditCopy", false}, {"EditPaste", true}}},
      {"count field after the user typed in it",
       [&]() -> rt::Window& {
         ControlWnd& main = mainWindow();
         // A typed key is a user edit: Undo lights up, while Cut stays greyed with nothing
         // selected.
         runtimetest::TypeText(main.CasesFld().Widget(), "4");
         return main;
       },
       {{"EditUndo", true}, {"EditCut", false}}},
      {"a button focused, text on the clipboard",
       [&]() -> rt::Window& {
         ControlWnd& main = mainWindow();
         QGuiApplication::clipboard()->setText(QStringLiteral("12"));
         // With a button focused there is no text control for Copy or Paste to act on.
         main.CalculateBtn().SetFocus();
         return main;
       },
       {{"EditCopy", false}, {"EditPaste", false}}},
      {"report area with a selection the program made just now",
       [&]() -> rt::Window& {
         ControlWnd& main = mainWindow();
         // A selection the program made counts like the user's for Cut and Copy.
         SelectInReport(main);
         return main;
       },
       {{"EditCut", true}, {"EditCopy", true}}},
      {"read-only report area with a selection, text on the clipboard",
       [&]() -> rt::Window& {
         ControlWnd& main = mainWindow();
         QGuiApplication::clipboard()->setText(QStringLiteral("12"));
         // Read-only leaves only Copy: nothing may be cut, pasted or undone.
         SelectInReport(main, /*readOnly=*/true);
         return main;
       },
       {{"EditUndo", false}, {"EditCut", false}, {"EditCopy", true}, {"EditPaste", false}}},
      {"help text focused, text on the clipboard",
       []() -> rt::Window& {
         QGuiApplication::clipboard()->setText(QStringLiteral("12"));
         DescriptionWnd& help = quorvane::DescriptionWnd();
         // The help text accepts a paste, but Copy stays greyed with no selection.
         help.DescribeFld2().SetFocus();
         return help;
       },
       {{"EditCopy", false}, {"EditPaste", true}}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Each row builds its own state, then pending events are handled before any menu is opened.
    rt::Window& window = row.arrange();
    runtimetest::ProcessEvents();
    for (const auto& [item, enabled] : row.items) {
      EXPECT_EQ(EnabledWhenOpened(window, item), enabled) << item;
    }
    // The base teardown runs after each row, so rows do not build on one another.
    GuiTest::TearDown();
  }
  // Cleared so that the "12" set by some rows does not reach later tests.
  QGuiApplication::clipboard()->clear();
}

// A shortcut sees the items as the menu would show them at that moment; the shortcut of a greyed
// item does nothing: in a count field it is a control character, which the field's filter lets
// through without a beep and the field ignores.
TEST_F(MenuBarInWindows, AShortcutDoesWhatItsItemWouldDoAtThatMoment) {
  ControlWnd& main = quorvane::ControlWnd();
  quorvane::AboutWnd().Hide();
  main.Show();
  main.CasesFld().SetFocus();
  runtimetest::ProcessEvents();
  QAction* print = MenuAction(main, "Print");
  ASSERT_NE(print, nullptr);
  // Nothing has updated the items yet, so Print still reads enabled.
  ASSERT_TRUE(print->isEnabled()) << "no menu has been opened yet";
  // The key's ShortcutOverride updates the items first. Print then greys, so the count field gets
  // the key as a greyed shortcut and types nothing.
  QTest::keyClick(main.CasesFld().Widget(), Qt::Key_P, Qt::ControlModifier);
  EXPECT_FALSE(print->isEnabled()) << "brought up to date by the shortcut";
  EXPECT_EQ(main.CasesFld().Text().ToUtf8(), "");
  EXPECT_EQ(platform.Beeps(), 0);
  EXPECT_FALSE(quorvane::AboutWnd().isVisible());
  EXPECT_EQ(OpenWindowsOf(DescriptionWnd::kClassName), 0);

  // Copy with a selection in the report area still copies.
  SelectInReport(main);
  runtimetest::ProcessEvents();
  QGuiApplication::clipboard()->clear();
  // With a selection in the report, Copy is enabled and its shortcut copies "kappa".
  QTest::keyClick(main.ResultsFld().Widget(), Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), "kappa");
  QGuiApplication::clipboard()->clear();

  // Quit is always answered.
  const int quitsBefore = rt::QuitCalls();
  // Quit answers from the count field as well.
  QTest::keyClick(main.CasesFld().Widget(), Qt::Key_Q, Qt::ControlModifier);
  EXPECT_EQ(rt::QuitCalls(), quitsBefore + 1);

  // The help window prints on Ctrl+P.
  DescriptionWnd& help = quorvane::DescriptionWnd();
  help.Show();
  help.DescribeFld2().SetFocus();
  runtimetest::ProcessEvents();
  // The help window has a Print handler, so Ctrl+P raises the print dialog; the queued cancel
  // answers it.
  platform.CancelPrint();
  QTest::keyClick(help.DescribeFld2().Widget(), Qt::Key_P, Qt::ControlModifier);
  EXPECT_TRUE(platform.AllAnswered());
}

// The report and the help text are the program's writing, not the user's: Ctrl+Z and Edit > Undo
// take back only what the user has done since, and Undo reads greyed until the user has done
// something.
TEST_F(MenuBarInWindows, UndoTakesBackOnlyWhatTheUserDid) {
  ControlWnd& main = quorvane::ControlWnd();
  quorvane::AboutWnd().Hide();
  main.ObserversFld().SetText("6");
  main.CasesFld().SetText("30");
  main.CatsFld().SetText("5");
  // Each push asks for a file, so each is answered in advance; after two runs the report holds the
  // program's text.
  platform.AnswerOpenFile(std::filesystem::path(QUORVANE_TEST_DATA) / "fleiss1971.txt");
  main.CalculateBtn().Push();
  platform.AnswerOpenFile(std::filesystem::path(QUORVANE_TEST_DATA) / "fleiss1971.txt");
  main.CalculateBtn().Push();
  const rt::String report = main.ResultsFld().Text();

  DescriptionWnd& help = quorvane::DescriptionWnd();
  struct Row {
    const char* name;
    rt::Window& window;
    rt::TextArea& area;
    rt::String text;
  };
  // The same checks run on the report and on a fresh help window.
  const Row rows[] = {
      {"the report after two runs", main, main.ResultsFld(), report},
      {"a new help window", help, help.DescribeFld2(), HelpText()},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    row.window.Show();
    row.area.SetFocus();
    runtimetest::ProcessEvents();
    QWidget* editor = row.area.Widget();
    EXPECT_FALSE(EnabledWhenOpened(row.window, "EditUndo"));
    // With no user edit, neither Ctrl+Z nor Edit > Undo may change the program's text.
    QTest::keyClick(editor, Qt::Key_Z, Qt::ControlModifier);
    Choose(row.window, "EditUndo");
    EXPECT_EQ(row.area.Text(), row.text);

    // Typing a character is a user edit: the text changes and Undo lights up.
    QTest::keyClick(editor, Qt::Key_Q);
    EXPECT_NE(row.area.Text(), row.text);
    EXPECT_TRUE(EnabledWhenOpened(row.window, "EditUndo"));
    QTest::keyClick(editor, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(row.area.Text(), row.text) << "the user's own edit is taken back";
    EXPECT_FALSE(EnabledWhenOpened(row.window, "EditUndo"));

    // The same edit is taken back from the menu too, and the text returns to the program's own.
    QTest::keyClick(editor, Qt::Key_W);
    Choose(row.window, "EditUndo");
    EXPECT_EQ(row.area.Text(), row.text) << "and from the Edit menu";
  }
  // No row may beep, including the Undo attempts with nothing to take back.
  EXPECT_EQ(platform.Beeps(), 0);
}

// Quit's shortcut is the menu's alone and leaves the splash where it is; the shortcut of an item
// that would do nothing there is a key press like any other, which ends the splash.
TEST_F(MenuBarInWindows, OnTheSplashQuitsShortcutQuitsAndAGreyedItemsEndsIt) {
  AboutWnd& splash = quorvane::AboutWnd();
  runtimetest::ProcessEvents();
  const int quitsBefore = rt::QuitCalls();
  // Quit's shortcut stays with the menu: it quits, the splash stays and no main window opens.
  QTest::keyClick(&splash, Qt::Key_Q, Qt::ControlModifier);
  EXPECT_EQ(rt::QuitCalls(), quitsBefore + 1);
  EXPECT_TRUE(splash.isVisible());
  EXPECT_EQ(OpenWindowsOf(ControlWnd::kClassName), 0);

  // Copy is greyed on the splash, so Ctrl+C reaches it as a plain key press, which ends the splash
  // and shows the main window.
  QTest::keyClick(&splash, Qt::Key_C, Qt::ControlModifier);
  EXPECT_FALSE(splash.isVisible());
  EXPECT_TRUE(quorvane::ControlWnd().isVisible());
}

}  // namespace
