#include <gtest/gtest.h>

#include <QFont>
#include <QPagedPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QTextDocument>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "runtime/gui/graphics.h"
#include "runtime/gui/open_printer_dialog.h"
#include "runtime/gui/styled_text_printer.h"
#include "tests/support/gui_test.h"
#include "tests/support/pdf_text.h"
#include "tests/support/temporary_folder.h"

namespace {

using testsupport::PdfPage;
using testsupport::PdfPageCount;
using testsupport::PdfPages;
using testsupport::PdfWord;

std::vector<std::string> Texts(const PdfPage& page) {
  std::vector<std::string> texts;
  for (const PdfWord& word : page.words) texts.push_back(word.text);
  return texts;
}

// "line001" ... : one word per line, so pdftotext shows every line as one word.
std::vector<std::string> NumberedLines(int count) {
  std::vector<std::string> lines;
  for (int i = 1; i <= count; ++i) {
    const std::string number = std::to_string(i);
    lines.push_back("line" + std::string(3 - number.size(), '0') + number);
  }
  return lines;
}

class PrintingTest : public testsupport::GuiTest {
 protected:
  void SetText(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += (text.empty() ? "" : "\n") + line;
    document.setDefaultFont(QFont(QStringLiteral("Courier"), 10));  // as the report area has it
    document.setPlainText(QString::fromStdString(text));
  }

  // The program's print loop: one block of 540 by 540 points per page, and a new page only
  // while text is left. Returns the blocks drawn.
  static int PrintBlocks(const QTextDocument& text, rt::Graphics& graphics) {
    rt::StyledTextPrinter printer(text, graphics, 540);
    int blocks = 0;
    while (!printer.Eof()) {
      printer.DrawBlock(0, 0, 540);
      ++blocks;
      if (!printer.Eof()) graphics.NextPage();
    }
    EXPECT_EQ(graphics.PagesBegun(), std::max(blocks, 1));
    return blocks;
  }

  // The whole job, as the user confirms the print dialog with these choices; the message that
  // the job's end is to show, if any, is expected after the dialog.
  int PrintToPdf(const std::filesystem::path& pdf, testsupport::PrintSettings settings = {},
                 std::optional<std::string> message = std::nullopt) {
    platform.AnswerPrintToPdf(pdf, settings);
    if (message) platform.ExpectMessage(*message);
    std::unique_ptr<rt::Graphics> graphics = rt::OpenPrinterDialog();
    if (!graphics) {
      ADD_FAILURE() << "no page graphics";
      return 0;
    }
    const int blocks = PrintBlocks(document, *graphics);
    graphics.reset();
    EXPECT_TRUE(platform.AllAnswered()) << "no message";
    return blocks;
  }

  testsupport::TemporaryFolder folder;
  QTextDocument document;
};

TEST_F(PrintingTest, TextThatFitsOneBlockPrintsOnePage) {
  SetText(NumberedLines(5));
  const std::filesystem::path pdf = folder / "short.pdf";
  EXPECT_EQ(PrintToPdf(pdf), 1);
  EXPECT_EQ(PdfPageCount(pdf), 1);
  const std::vector<PdfPage> pages = PdfPages(pdf);
  ASSERT_EQ(pages.size(), 1u);
  EXPECT_EQ(Texts(pages[0]), NumberedLines(5));
}

// 10 pt Courier lines are about 11 pt apart, so some 47 fit a block: 120 lines need three.
TEST_F(PrintingTest, LongTextPrintsEachLineOnceInOrderOnThreePages) {
  SetText(NumberedLines(120));
  const std::filesystem::path pdf = folder / "long.pdf";
  EXPECT_EQ(PrintToPdf(pdf), 3);
  EXPECT_EQ(PdfPageCount(pdf), 3);

  std::vector<std::string> printed;
  for (const PdfPage& page : PdfPages(pdf)) {
    EXPECT_FALSE(page.words.empty()) << "blank page";
    for (const std::string& text : Texts(page)) printed.push_back(text);
  }
  // A line drawn on two pages, even hidden on one, would show here twice.
  EXPECT_EQ(printed, NumberedLines(120));
}

TEST_F(PrintingTest, TextThatFillsTwoBlocksExactlyGivesNoBlankThirdPage) {
  SetText(NumberedLines(120));
  const std::filesystem::path measure = folder / "measure.pdf";
  PrintToPdf(measure);
  const std::vector<PdfPage> measured = PdfPages(measure);
  ASSERT_FALSE(measured.empty());
  const int linesPerBlock = static_cast<int>(measured[0].words.size());

  SetText(NumberedLines(2 * linesPerBlock));
  const std::filesystem::path pdf = folder / "two.pdf";
  EXPECT_EQ(PrintToPdf(pdf), 2);
  EXPECT_EQ(PdfPageCount(pdf), 2);
}

// The block has a margin of its own: centred across the paper, as far from the top as from the
// sides, whatever the printer's unprintable edge.
TEST_F(PrintingTest, BlockIsCentredAcrossThePaperWithTheSameMarginAtTheTop) {
  std::string paragraph;  // one paragraph that must be wrapped at the block's width
  for (const std::string& word : NumberedLines(600)) paragraph += word + " ";
  SetText({paragraph});
  const std::filesystem::path pdf = folder / "wrapped.pdf";
  const int blocks = PrintToPdf(pdf);

  const std::vector<PdfPage> pages = PdfPages(pdf);
  ASSERT_EQ(static_cast<int>(pages.size()), blocks);
  std::vector<std::string> printed;
  for (const PdfPage& page : pages) {
    ASSERT_FALSE(page.words.empty());
    const double margin = (page.width - 540) / 2;
    ASSERT_GT(margin, 20.0) << "paper narrower than expected: " << page.width;
    double left = page.words[0].xMin, top = page.words[0].yMin, right = left, bottom = top;
    for (const PdfWord& word : page.words) {
      left = std::min(left, word.xMin);
      top = std::min(top, word.yMin);
      right = std::max(right, word.xMax);
      bottom = std::max(bottom, word.yMax);
      printed.push_back(word.text);
    }
    EXPECT_NEAR(left, margin, 1.0);
    EXPECT_NEAR(top, margin, 3.0);  // the first line's ascent lies below its top
    EXPECT_LE(right, margin + 540.0);
    EXPECT_GT(right, margin + 500.0) << "the text is wrapped at the block's width";
    EXPECT_LE(bottom, margin + 540.0);
  }
  EXPECT_EQ(printed, NumberedLines(600));
}

// On paper narrower than the block there is no margin to centre it with; it then starts at the
// printable area's corner instead of off the paper's edge.
TEST_F(PrintingTest, OnPaperNarrowerThanTheBlockTheOriginStaysInThePrintableArea) {
  const std::filesystem::path pdf = folder / "narrow.pdf";
  {
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(QString::fromStdString(pdf.string()));
    printer->setPageSize(QPageSize(QPageSize::A5));  // 420 points wide
    printer->setPageMargins(QMarginsF(15, 20, 15, 20), QPageLayout::Point);
    rt::Graphics graphics(std::move(printer));
    SetText({"corner"});
    rt::StyledTextPrinter(document, graphics, 540).DrawBlock(0, 0, 540);
  }
  const std::vector<PdfPage> pages = PdfPages(pdf);
  ASSERT_EQ(pages.size(), 1u);
  ASSERT_EQ(pages[0].words.size(), 1u);
  EXPECT_NEAR(pages[0].words[0].xMin, 15.0, 1.0);
  EXPECT_NEAR(pages[0].words[0].yMin, 20.0, 3.0);
}

// Laid out at the screen's resolution instead of the printer's, the lines would come out a
// third taller or many times too small.
TEST_F(PrintingTest, TenPointTextIsPrintedTenPointsHigh) {
  SetText(NumberedLines(2));
  const std::filesystem::path pdf = folder / "size.pdf";
  PrintToPdf(pdf);
  const std::vector<PdfPage> pages = PdfPages(pdf);
  ASSERT_EQ(pages.size(), 1u);
  ASSERT_EQ(pages[0].words.size(), 2u);
  const double lineSpacing = pages[0].words[1].yMin - pages[0].words[0].yMin;
  EXPECT_GT(lineSpacing, 10.0);
  EXPECT_LT(lineSpacing, 13.0);
}

TEST_F(PrintingTest, GraphicsUnitsArePoints) {
  const std::filesystem::path pdf = folder / "units.pdf";
  platform.AnswerPrintToPdf(pdf);
  {
    std::unique_ptr<rt::Graphics> graphics = rt::OpenPrinterDialog();
    ASSERT_NE(graphics, nullptr);
    const double dpiX = graphics->Device().logicalDpiX();
    const double dpiY = graphics->Device().logicalDpiY();
    QPointF corner;
    const auto write = [&corner](QPointF at, QString word) {
      return [&corner, at, word](QPainter& painter) {
        corner = painter.transform().map(QPointF(540, 540));
        QFont font(QStringLiteral("Courier"));
        font.setPixelSize(10);  // painter units
        painter.setFont(font);
        painter.drawText(at, word);
      };
    };
    graphics->Draw(write(QPointF(0, 100), QStringLiteral("origin")));
    graphics->Draw(write(QPointF(540, 100), QStringLiteral("far")));
    graphics->NextPage();  // the second page keeps the units
    graphics->Draw(write(QPointF(270, 100), QStringLiteral("middle")));
    graphics->EndJob();
    EXPECT_DOUBLE_EQ(corner.x() / dpiX, 7.5);  // inches
    EXPECT_DOUBLE_EQ(corner.y() / dpiY, 7.5);
  }
  const std::vector<PdfPage> pages = PdfPages(pdf);
  ASSERT_EQ(pages.size(), 2u);
  ASSERT_EQ(pages[0].words.size(), 2u);
  ASSERT_EQ(pages[1].words.size(), 1u);
  EXPECT_NEAR(pages[0].words[1].xMin - pages[0].words[0].xMin, 540.0, 0.5);
  EXPECT_NEAR(pages[1].words[0].xMin - pages[0].words[0].xMin, 270.0, 0.5);
}

TEST_F(PrintingTest, LineTallerThanTheBlockIsDrawnAnyway) {
  SetText({"first", "second"});
  platform.AnswerPrintToPdf(folder / "tall.pdf");
  std::unique_ptr<rt::Graphics> graphics = rt::OpenPrinterDialog();
  rt::StyledTextPrinter printer(document, *graphics, 540);
  printer.DrawBlock(0, 0, 5);
  EXPECT_FALSE(printer.Eof());
  printer.DrawBlock(0, 0, 5);
  EXPECT_TRUE(printer.Eof());
}

TEST_F(PrintingTest, EmptyTextIsAtItsEndAtOnceButLineEndsArePrinted) {
  platform.AnswerPrintToPdf(folder / "empty.pdf");
  std::unique_ptr<rt::Graphics> graphics = rt::OpenPrinterDialog();
  EXPECT_TRUE(rt::StyledTextPrinter(document, *graphics, 540).Eof());
  document.setPlainText(QStringLiteral("\n"));
  EXPECT_FALSE(rt::StyledTextPrinter(document, *graphics, 540).Eof());
}

TEST_F(PrintingTest, PrinterWorksOnACopyOfTheText) {
  SetText(NumberedLines(3));
  const std::filesystem::path pdf = folder / "copy.pdf";
  platform.AnswerPrintToPdf(pdf);
  {
    std::unique_ptr<rt::Graphics> graphics = rt::OpenPrinterDialog();
    rt::StyledTextPrinter printer(document, *graphics, 540);
    document.setPlainText(QStringLiteral("changed after the printer was made"));
    printer.DrawBlock(0, 0, 540);
    EXPECT_TRUE(printer.Eof());
  }
  EXPECT_EQ(Texts(PdfPages(pdf).at(0)), NumberedLines(3));
}

TEST_F(PrintingTest, CancelledDialogGivesNoGraphicsAndNoMessage) {
  platform.CancelPrint();
  EXPECT_EQ(rt::OpenPrinterDialog(), nullptr);
}

// The file is opened only when the job ends, so that a job that prints nothing touches no file.
TEST_F(PrintingTest, JobThatCannotWriteItsFileIsReportedWhenItEnds) {
  SetText(NumberedLines(3));
  const std::filesystem::path pdf = folder / "no such folder" / "report.pdf";
  PrintToPdf(pdf, {}, "The text could not be printed to the file \"" + pdf.string() + "\".");
  EXPECT_FALSE(std::filesystem::exists(pdf));
}

// Four pages of numbered lines, printed as the dialog's Copies tab asks: each row names the pages
// that must come out, in order, each with its whole text.
TEST_F(PrintingTest, TheDialogsRangeOrderAndCopiesTakeEffect) {
  SetText(NumberedLines(160));
  const std::filesystem::path reference = folder / "reference.pdf";
  ASSERT_EQ(PrintToPdf(reference), 4);
  const std::vector<PdfPage> pages = PdfPages(reference);
  ASSERT_EQ(pages.size(), 4u);

  struct Case {
    const char* name;
    testsupport::PrintSettings settings;
    std::vector<int> pages;
  };
  const Case cases[] = {
      {"one copy", {}, {1, 2, 3, 4}},
      {"two collated copies", {.copies = 2}, {1, 2, 3, 4, 1, 2, 3, 4}},
      {"two uncollated copies", {.copies = 2, .collate = false}, {1, 1, 2, 2, 3, 3, 4, 4}},
      {"reverse", {.reverse = true}, {4, 3, 2, 1}},
      {"reverse, two collated copies", {.copies = 2, .reverse = true}, {4, 3, 2, 1, 4, 3, 2, 1}},
      {"reverse, three uncollated copies",
       {.copies = 3, .collate = false, .reverse = true},
       {4, 4, 4, 3, 3, 3, 2, 2, 2, 1, 1, 1}},
      {"a range in the middle", {.fromPage = 2, .toPage = 3}, {2, 3}},
      {"one page", {.fromPage = 1, .toPage = 1}, {1}},
      {"a range in the middle, reverse, two uncollated copies",
       {.copies = 2, .collate = false, .reverse = true, .fromPage = 2, .toPage = 3},
       {3, 3, 2, 2}},
      {"a range that runs past the end", {.fromPage = 3, .toPage = 9}, {3, 4}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::filesystem::path pdf = folder / (std::string(c.name) + ".pdf");
    PrintToPdf(pdf, c.settings);
    const std::vector<PdfPage> printed = PdfPages(pdf);
    ASSERT_EQ(printed.size(), c.pages.size());
    for (std::size_t i = 0; i < printed.size(); ++i) {
      EXPECT_EQ(Texts(printed[i]), Texts(pages[static_cast<std::size_t>(c.pages[i] - 1)]))
          << "page " << i + 1 << " should be page " << c.pages[i];
    }
  }
}

TEST_F(PrintingTest, ARangeBeyondTheEndPrintsNothingAndSaysSo) {
  SetText(NumberedLines(60));  // two pages
  const std::filesystem::path pdf = folder / "beyond.pdf";
  PrintToPdf(
      pdf, {.fromPage = 5, .toPage = 6},
      "Nothing was printed: the text has 2 pages, and none of them is among the pages chosen "
      "(5-6).");
  EXPECT_FALSE(std::filesystem::exists(pdf));
}

// A device that takes the job and then fails: at a new page, or when the job is finished.
class FailingPdfWriter final : public QPdfWriter {
 public:
  enum class Failure { kAtTheSecondPage, kAtTheEnd };
  FailingPdfWriter(const QString& fileName, Failure failure)
      : QPdfWriter(fileName), failure_(failure) {}

  bool newPage() override {
    if (failure_ == Failure::kAtTheSecondPage) return false;
    return QPdfWriter::newPage();
  }

 protected:
  QPaintEngine* paintEngine() const override {
    if (failure_ == Failure::kAtTheEnd) return &engineThatFailsAtTheEnd_;
    return QPdfWriter::paintEngine();
  }

 private:
  class EngineThatFailsAtTheEnd final : public QPaintEngine {
   public:
    EngineThatFailsAtTheEnd() : QPaintEngine(QPaintEngine::AllFeatures) {}
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return false; }
    void updateState(const QPaintEngineState&) override {}
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawPath(const QPainterPath&) override {}
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
    void drawTextItem(const QPointF&, const QTextItem&) override {}
    Type type() const override { return QPaintEngine::User; }
  };

  Failure failure_;
  mutable EngineThatFailsAtTheEnd engineThatFailsAtTheEnd_;
};

TEST_F(PrintingTest, AJobThatFailsPartWayOrAtItsEndIsReported) {
  SetText(NumberedLines(120));
  for (const auto failure :
       {FailingPdfWriter::Failure::kAtTheSecondPage, FailingPdfWriter::Failure::kAtTheEnd}) {
    SCOPED_TRACE(failure == FailingPdfWriter::Failure::kAtTheEnd ? "at the end" : "part-way");
    platform.ExpectMessage("The text could not be printed.");
    {
      rt::Graphics graphics(std::make_unique<FailingPdfWriter>(
          QString::fromStdString((folder / "failing.pdf").string()), failure));
      PrintBlocks(document, graphics);
    }
    EXPECT_TRUE(platform.AllAnswered()) << "no message";
  }
}

// The pages go out when the page graphics are dropped; what goes wrong then is told like any
// handler's failure, and the program goes on.
TEST_F(PrintingTest, ADrawingThatFailsWhenTheJobEndsIsToldAndTheProgramGoesOn) {
  platform.AnswerPrintToPdf(folder / "failing drawing.pdf");
  platform.ExpectMessage("the drawing failed");
  {
    std::unique_ptr<rt::Graphics> graphics = rt::OpenPrinterDialog();
    ASSERT_NE(graphics, nullptr);
    graphics->Draw([](QPainter&) { throw std::runtime_error("the drawing failed"); });
  }
  EXPECT_TRUE(platform.AllAnswered()) << "no message";
}

// A job ended by an exception is no job the user asked to print.
TEST_F(PrintingTest, AJobEndedByAnExceptionSendsNothing) {
  SetText(NumberedLines(3));
  const std::filesystem::path pdf = folder / "thrown.pdf";
  platform.AnswerPrintToPdf(pdf);
  try {
    std::unique_ptr<rt::Graphics> graphics = rt::OpenPrinterDialog();
    rt::StyledTextPrinter(document, *graphics, 540).DrawBlock(0, 0, 540);
    throw std::runtime_error("while printing");
  } catch (const std::runtime_error&) {
  }
  EXPECT_FALSE(std::filesystem::exists(pdf));
}

}  // namespace
