/*
 * Tests the help window as the program's accessor opens it: its title, sizes and fixed frame,
 * which area lies on top, and that the help text it shows is HelpText() laid out so its indented
 * and tabular lines keep one row each. Closing the window brings the text back, while hiding it or
 * asking for it again keeps edits. Printing by button or menu sends the text as it stands, and
 * dragging from it copies without moving. Each test starts from ProgramFixture, which registers
 * the application object and its menu bar before any window exists.
 */
#include "windows/description_wnd.h"

#include <gtest/gtest.h>

#include <QAbstractTextDocumentLayout>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextLayout>
#include <filesystem>

#include "runtime/gui/label.h"
#include "runtime/gui/push_button.h"
#include "runtime/gui/text_area.h"
#include "runtime/gui/text_field.h"
#include "tests/support/pdf_text.h"
#include "tests/windows/program_fixture.h"
#include "windows/help_text.h"

namespace {

using testsupport::Choose;

using runtimetest::ProcessEvents;

class DescriptionWndTest : public testsupport::ProgramFixture {
 protected:
  DescriptionWnd& Help() { return quorvane::DescriptionWnd(); }

  // Each test its own folder: ctest runs the tests of this suite side by side.
  QTemporaryDir folder_;
  // Members are built in declaration order, so folder_ already exists when this path is formed
  // inside it.
  const std::filesystem::path pdf_ = folder_.filePath(QStringLiteral("help.pdf")).toStdString();
};

TEST_F(DescriptionWndTest, ShowsTheHelpTextOverTheHiddenAreaWithOnlyThePrintButtonBelow) {
  DescriptionWnd& help = Help();
  EXPECT_EQ(help.Title().ToUtf8(), "Description");
  EXPECT_EQ(help.ContentArea()->size(), QSize(485, 525));
  EXPECT_EQ(help.DescribeFld2().Text(), HelpText());
  EXPECT_EQ(help.DescribeFld().Text().ToUtf8(), "\r\n");
  EXPECT_EQ(help.DescribeFld2().Widget()->geometry(), QRect(-1, -1, 485, 500));
  EXPECT_EQ(help.DescribeFld().Widget()->geometry(), QRect(-1, -1, 485, 498));
  // The point (100, 100) lies inside both areas, so the widget found there shows which one is on
  // top. It may be a child of the editor, hence the isAncestorOf check.
  QWidget* onTop = help.ContentArea()->childAt(100, 100);
  EXPECT_TRUE(help.DescribeFld2().Widget()->isAncestorOf(onTop) ||
              onTop == help.DescribeFld2().Widget())
      << "the help text lies over the first area";
  EXPECT_FALSE(help.c2002().Widget()->isVisible()) << "hidden when the window opens";
  EXPECT_TRUE(help.PrintBtn().Widget()->isVisible());
  EXPECT_EQ(help.PrintBtn().Caption().ToUtf8(), "Print");
}

// The indented and tabular parts rely on each of their lines keeping a row of its own: a line
// that wraps puts its rest at the margin, out from under its indent or its column.
TEST_F(DescriptionWndTest, EveryLineLaidOutLineByLineTakesOneRowOfTheHelpText) {
  DescriptionWnd& help = Help();
  // Lets the window show and lay out, so the scroll bar state and the row widths read below are
  // final.
  ProcessEvents();
  QPlainTextEdit& editor = help.DescribeFld2().Editor();
  ASSERT_TRUE(editor.verticalScrollBar()->isVisible())
      << "the row is as wide as the scroll bar leaves it";
  QTextDocument& document = *editor.document();
  // The table below counts lines from 1 over these blocks, so adding or removing a help line
  // shifts every range after it.
  ASSERT_EQ(document.blockCount(), 86);
  const auto rowsOf = [&](int line) {
    const QTextBlock block = document.findBlockByNumber(line - 1);
    document.documentLayout()->blockBoundingRect(block);  // lays the block out if it is not yet
    return block.layout()->lineCount();
  };
  // Shows that wrapping does happen at this width, so the one-row results below prove something.
  ASSERT_GT(rowsOf(3), 1) << "the paragraphs wrap at the area's width";

  struct Lines {
    const char* name;
    int first;
    int last;
  };
  // Both ends of each range are included. The prose paragraphs between the ranges are left out
  // because they are meant to wrap.
  const Lines table[] = {
      {"title", 1, 1},     {"heading", 13, 13}, {"references", 14, 22},  {"heading", 24, 24},
      {"example", 28, 31}, {"heading", 35, 35}, {"sample data", 37, 66}, {"results", 69, 78},
  };
  for (const Lines& lines : table) {
    for (int line = lines.first; line <= lines.last; ++line) {
      // The block's text is printed, so a failure names the line that wrapped.
      EXPECT_EQ(rowsOf(line), 1) << lines.name << ", line " << line << ": "
                                 << document.findBlockByNumber(line - 1).text().toStdString();
    }
  }
}

TEST_F(DescriptionWndTest, HasAFixedSizeAndOnlyACloseBox) {
  const Qt::WindowFlags flags = Help().windowFlags();
  EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
  EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
  EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint));
  // Equal minimum and maximum sizes leave nothing to resize.
  EXPECT_EQ(Help().minimumSize(), Help().maximumSize());
}

TEST_F(DescriptionWndTest, ShowingAgainKeepsEditsAndANewWindowHasTheTextAgain) {
  DescriptionWnd& help = Help();
  help.DescribeFld2().SetText("my notes");
  // Asking again while the window is open gives the same object, so the edit survives.
  EXPECT_EQ(&Help(), &help);
  EXPECT_EQ(Help().DescribeFld2().Text().ToUtf8(), "my notes");

  help.Close();
  // Lets the close finish before Help() is called, so the next call yields a window with
  // HelpText() again and c2002 hidden again.
  ProcessEvents();
  EXPECT_EQ(Help().DescribeFld2().Text(), HelpText());
  EXPECT_FALSE(Help().c2002().Widget()->isVisible());
}

TEST_F(DescriptionWndTest, PrintByButtonOrMenuPrintsTheTextAsEdited) {
  DescriptionWnd& help = Help();
  // The answer is set again before the second print, so each one serves one job.
  platform.AnswerPrintToPdf(pdf_);
  help.PrintBtn().Push();
  const std::string printed = testsupport::PdfText(pdf_);
  EXPECT_NE(printed.find("References"), std::string::npos);
  EXPECT_NE(printed.find("Category5"), std::string::npos);
  // The full help text spans several pages; the short edited text printed later fits on one.
  // Together they show the job takes the text as edited, not HelpText().
  EXPECT_GT(testsupport::PdfPageCount(pdf_), 1) << "the help text is longer than a page";
  EXPECT_EQ(testsupport::PdfTitle(pdf_), "Description") << "the job is named after the window";

  help.DescribeFld2().SetText("edited help");
  platform.AnswerPrintToPdf(pdf_);
  // Choose opens the menu holding Print before triggering it.
  Choose(help, "Print");
  EXPECT_NE(testsupport::PdfText(pdf_).find("edited help"), std::string::npos);
  EXPECT_EQ(testsupport::PdfPageCount(pdf_), 1);
  EXPECT_EQ(testsupport::PdfTitle(pdf_), "Description");
}

TEST_F(DescriptionWndTest, AnEmptyTextStillGoesToThePrintDialogWithoutBeepOrMessage) {
  DescriptionWnd& help = Help();
  help.DescribeFld2().SetText("");
  // A cancel is arranged before each of the two prints, so the empty text reaches the dialog on
  // both paths.
  platform.CancelPrint();
  help.PrintBtn().Push();
  platform.CancelPrint();
  Choose(help, "Print");
  EXPECT_EQ(platform.Beeps(), 0);
  EXPECT_TRUE(platform.MessagesShown().empty());
}

TEST_F(DescriptionWndTest, MenuHandlersAnswerFalse) {
  DescriptionWnd& help = Help();
  EXPECT_FALSE(help.ControlMenuItem_Action());
  EXPECT_FALSE(help.AboutMenuItem_Action());
  platform.CancelPrint();
  // Print_Action still opens the print dialog, hence the cancel arranged first.
  EXPECT_FALSE(help.Print_Action());
}

TEST_F(DescriptionWndTest, DraggingAWordOntoACountFieldTakesNothingFromTheHelpText) {
  ControlWnd& main = quorvane::ControlWnd();
  DescriptionWnd& help = Help();
  rt::TextArea& text = help.DescribeFld2();
  text.SetSelectionStart(0);
  text.SetSelectionLength(8);  // "Quorvane"
  struct Row {
    rt::TextField& field;
    const char* before;
    const char* after;
  };
  // The drop leaves CasesFld at "1Qu" and ObserversFld at "12". In both rows the help text is
  // unchanged afterwards, so the drag copies and never moves.
  for (const Row& row : {Row{main.CasesFld(), "1", "1Qu"}, Row{main.ObserversFld(), "12", "12"}}) {
    row.field.SetText(row.before);
    QLineEdit& editor = row.field.Editor();
    // Drops two pixels in from the field's right edge, at half its height.
    runtimetest::DragSelection(&text.Editor(), &editor, {editor.width() - 2, editor.height() / 2});
    EXPECT_EQ(row.field.Text().ToUtf8(), row.after) << row.field.Name().ToUtf8();
    EXPECT_EQ(text.Text(), HelpText());
  }
}

TEST_F(DescriptionWndTest, TheMainWindowOpensTheSameHelpWindowFromTheQuestionMark) {
  ControlWnd& main = quorvane::ControlWnd();
  // A press at (5, 5) on CanvasQ must open the help window.
  runtimetest::PressMouse(main.CanvasQ().Widget(), {5, 5});
  DescriptionWnd& help = Help();
  EXPECT_TRUE(help.isVisible());
  // Hiding keeps the window alive, so the menu item must show that same one again, and exactly one
  // DescriptionWnd is open.
  help.hide();
  Choose(main, "DescriptionMenuItem");
  EXPECT_EQ(&Help(), &help);
  EXPECT_TRUE(help.isVisible());
  EXPECT_EQ(OpenWindowsOf(DescriptionWnd::kClassName), 1);
}

}  // namespace
