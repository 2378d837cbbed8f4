/*
 * Tests the HideSelection property of a TextArea. When set, a selection stays invisible while the
 * area lacks the focus, whether the focus is in another control of the window or another window is
 * active. The selection itself is kept, and it shows in the highlight colour and copies with
 * Ctrl+C once the focus is back. The fixture fills ReportFld with twelve lines and enables it. A
 * separate widget serves as the other window, and TearDown closes it.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QPlainTextEdit>
#include <QWidget>
#include <functional>
#include <string>
#include <vector>

#include "runtime/gui/window_registry.h"
#include "tests/support/image_pixels.h"
#include "tests/support/runtime_test_windows.h"

namespace runtimetest {
namespace {

using testsupport::PixelsOf;

class TextAreaSelectionTest : public RuntimeTest {
 protected:
  void SetUp() override {
    FormWnd::Register();
    window = &rt::GetOrCreateWindow<FormWnd>(FormWnd::kClassName);
    Area().SetEnabled(true);
    rt::String report;
    for (int i = 0; i < 12; ++i) report += "Category" + std::to_string(i) + "   .3538   +.2448\r\n";
    Area().SetText(report);
    ProcessEvents();
  }

  void TearDown() override {
    other.close();
    RuntimeTest::TearDown();
  }

  rt::TextArea& Area() { return window->ReportFld(); }
  QPlainTextEdit& Editor() { return Area().Editor(); }
  // Shots are compared as whole images, so a difference in any pixel counts.
  QImage Shot() { return Editor().grab().toImage(); }
  // Selects the area's whole text through its start and length.
  void SelectAll() {
    Area().SetSelectionStart(0);
    Area().SetSelectionLength(Area().Text().Length());
    ProcessEvents();
  }

  FormWnd* window = nullptr;
  QWidget other;  // a window of another program's, say
};

// Without the focus, in the window or of the window itself, a hidden selection leaves the area
// exactly as it looks with none; the selection stays, and shows and copies once the focus is back.
TEST_F(TextAreaSelectionTest, AHiddenSelectionShowsOnlyWithTheFocusAndStaysWithout) {
  struct Row {
    const char* what;
    bool hideSelection;
    std::vector<rt::Property> setAfter;  // layout entries that come after HideSelection
    std::function<void()> takeFocus;
    std::function<void()> giveFocusBack;
  };
  const auto toAnotherControl = [this] { window->CountFld().SetFocus(); };
  const auto toTheArea = [this] { Area().SetFocus(); };
  const auto toAnotherWindow = [this] {
    other.show();
    other.activateWindow();
  };
  const auto toTheAreasWindow = [this] { window->activateWindow(); };
  const std::vector<Row> rows = {
      {"focus in another control", true, {}, toAnotherControl, toTheArea},
      {"another window active", true, {}, toAnotherWindow, toTheAreasWindow},
      {"colours set after",
       true,
       {Colour("BackgroundColor", {0xFF, 0xF0, 0xC0, 0x00}),
        Colour("TextColor", {0x20, 0x30, 0x90, 0x00})},
       toAnotherControl,
       toTheArea},
      {"not hidden, focus in another control", false, {}, toAnotherControl, toTheArea},
      {"not hidden, another window active", false, {}, toAnotherWindow, toTheAreasWindow},
  };
  for (const Row& row : rows) {
    // HideSelection comes first, and any colour entries follow it, so a row checks that later
    // properties leave the hiding in force.
    std::vector<rt::Property> layout = {Boolean("HideSelection", row.hideSelection)};
    layout.insert(layout.end(), row.setAfter.begin(), row.setAfter.end());
    Area().SetProperties(Encode(layout));
    Area().SetSelectionStart(0);
    Area().SetFocus();
    ProcessEvents();
    ASSERT_TRUE(Editor().hasFocus()) << row.what;

    row.takeFocus();
    ProcessEvents();
    ASSERT_FALSE(Editor().hasFocus()) << row.what;
    // The shot without a selection is taken after the focus has left, so the only difference from
    // the later shot is the selection.
    const QImage unselected = Shot();
    SelectAll();
    // The two images may match only when the selection is hidden.
    EXPECT_EQ(Shot() == unselected, row.hideSelection) << row.what;
    EXPECT_EQ(Area().SelectionStart(), 0) << row.what;
    EXPECT_EQ(Area().SelectedText(), Area().Text()) << row.what;

    row.giveFocusBack();
    ProcessEvents();
    ASSERT_TRUE(Editor().hasFocus()) << row.what;
    // More than 1000 pixels in the active highlight colour count as a visible selection.
    EXPECT_GT(PixelsOf(Shot(), Editor().palette().color(QPalette::Active, QPalette::Highlight)),
              1000)
        << row.what << ": shown with the focus";
    QGuiApplication::clipboard()->clear();
    // Ctrl+C is sent with its control character 3 as text.
    PressKey(&Editor(), Qt::Key_C, QString(QChar(3)), Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), Editor().toPlainText()) << row.what;
    // The other window is hidden so that the next row starts with only the form shown.
    other.hide();
  }
}

}  // namespace
}  // namespace runtimetest
