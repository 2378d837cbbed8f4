/*
 * Checks that a text area paints its selection only while it holds the focus in the active window,
 * for both the main window's report and the help text, and that the selection itself stays in
 * place meanwhile. A calculation on a data file runs first so the report has text to select.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QPalette>
#include <QPlainTextEdit>
#include <filesystem>
#include <functional>
#include <vector>

#include "runtime/gui/push_button.h"
#include "runtime/gui/text_area.h"
#include "runtime/gui/text_field.h"
#include "tests/support/image_pixels.h"
#include "tests/windows/program_fixture.h"
#include "windows/control_wnd.h"
#include "windows/description_wnd.h"

namespace {

using runtimetest::ProcessEvents;
using testsupport::PixelsOf;

const std::filesystem::path kData = QUORVANE_TEST_DATA;

using TextAreaSelectionTest = testsupport::ProgramFixture;

// Select the whole report, click into Raters: the report no longer shows its selection, and
// neither does an area whose window is not the active one. The selection stays for the focus to
// find when it comes back.
TEST_F(TextAreaSelectionTest, TheReportAndTheHelpTextShowTheirSelectionOnlyWithTheFocus) {
  ControlWnd& main = quorvane::ControlWnd();
  // The counts match the data file read next: 6 raters, 30 cases, 5 categories.
  main.ObserversFld().SetText("6");
  main.CasesFld().SetText("30");
  main.CatsFld().SetText("5");
  // Answers the file dialog ahead of time, so pushing Calculate fills the report.
  platform.AnswerOpenFile(kData / "fleiss1971.txt");
  main.CalculateBtn().Push();
  DescriptionWnd& help = quorvane::DescriptionWnd();
  ProcessEvents();

  struct Row {
    const char* what;
    rt::TextArea& area;
    std::function<void()> takeFocus;
    std::function<void()> giveFocusBack;
  };
  // Each row gives an area, a way to take the focus from it and a way to give it back.
  const std::vector<Row> rows = {
      {"the report, Raters clicked", main.ResultsFld(), [&] { main.ObserversFld().SetFocus(); },
       [&] { main.ResultsFld().SetFocus(); }},
      {"the report, the help window active", main.ResultsFld(), [&] { help.activateWindow(); },
       [&] { main.activateWindow(); }},
      {"the help text, the main window active", help.DescribeFld2(), [&] { main.activateWindow(); },
       [&] { help.activateWindow(); }},
  };
  for (const Row& row : rows) {
    QPlainTextEdit& editor = row.area.Editor();
    // Starts each row with the area focused in its active window and the cursor at the start, so
    // nothing is selected.
    row.area.Widget()->window()->activateWindow();
    row.area.SetFocus();
    editor.moveCursor(QTextCursor::Start);
    ProcessEvents();
    ASSERT_TRUE(editor.hasFocus()) << row.what;

    row.takeFocus();
    ProcessEvents();
    ASSERT_FALSE(editor.hasFocus()) << row.what;
    const QImage unselected = editor.grab().toImage();
    editor.selectAll();
    ProcessEvents();
    // The image must be unchanged although the whole text is now selected: the selection exists
    // but is not painted without the focus.
    EXPECT_TRUE(editor.grab().toImage() == unselected) << row.what;
    EXPECT_EQ(row.area.SelectionStart(), 0) << row.what;
    EXPECT_EQ(row.area.SelectedText(), row.area.Text()) << row.what;

    row.giveFocusBack();
    ProcessEvents();
    ASSERT_TRUE(editor.hasFocus()) << row.what;
    // More than 1000 pixels in the active highlight colour show the selection is painted once the
    // focus returns.
    EXPECT_GT(PixelsOf(editor.grab().toImage(),
                       editor.palette().color(QPalette::Active, QPalette::Highlight)),
              1000)
        << row.what << ": shown with the focus";
    EXPECT_EQ(row.area.SelectedText(), row.area.Text()) << row.what;
  }
}

}  // namespace
