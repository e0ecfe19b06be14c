// The picture of orvanta-cli: its options, and real processes that PLOT into a file
// which is read back.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "cli/cli_plot_options.h"
#include "cli/options.h"
#include "param_text.h"

#if ORVANTA_CLI_PICTURES
#include <QImage>
#endif

namespace orvanta {
namespace {

// One command line and what ParseOptions must make of it. With error set, the file and the sides
// are not compared.
struct PlotOptionCase {
  std::vector<std::string> arguments;
  std::string file;
  int width, height;
  bool error;
};

// GoogleTest finds this overload by the argument's type and uses it to show the parameter, so a
// failing case is named by its arguments.
void PrintTo(const PlotOptionCase& c, std::ostream* os) {
  *os << orvanta::testing::QuotedList(c.arguments);
}

class PlotOptionTest : public ::testing::TestWithParam<PlotOptionCase> {};

TEST_P(PlotOptionTest, IsParsed) {
  const PlotOptionCase& c = GetParam();
  const OptionsResult result = ParseOptions(c.arguments);
  // Checks both directions: a wanted error must leave a message, and a good line must leave none.
  // An unexpected message is printed with the failure.
  EXPECT_EQ(!result.error.empty(), c.error) << result.error;
  if (c.error) return;
  EXPECT_EQ(result.options.plot.file, c.file);
  EXPECT_EQ(result.options.plot.width, c.width);
  EXPECT_EQ(result.options.plot.height, c.height);
}

// The first row fixes the default size of 691 by 459. The size rows probe the limits: 8192 and 1
// are accepted as sides, 0 and 8193 are not; a capital X separates as well as a small one; a
// missing side, a sign or a leading space is refused. 99999999999 does not fit a 32-bit int, so it
// must be reported as an error rather than wrap to some accepted size.
INSTANTIATE_TEST_SUITE_P(
    Cases, PlotOptionTest,
    ::testing::Values(PlotOptionCase{{}, "", 691, 459, false},
                      PlotOptionCase{{"--plot", "graph.png"}, "graph.png", 691, 459, false},
                      PlotOptionCase{{"--plot=g.bmp", "--plot-size", "320x200"}, "g.bmp", 320, 200,
                                     false},
                      PlotOptionCase{{"--plot-size=8192X1"}, "", 8192, 1, false},
                      PlotOptionCase{{"--plot"}, "", 0, 0, true},
                      PlotOptionCase{{"--plot="}, "", 0, 0, true},
                      PlotOptionCase{{"--plot-size", "0x10"}, "", 0, 0, true},
                      PlotOptionCase{{"--plot-size", "8193x10"}, "", 0, 0, true},
                      PlotOptionCase{{"--plot-size", "640"}, "", 0, 0, true},
                      PlotOptionCase{{"--plot-size", "640x"}, "", 0, 0, true},
                      PlotOptionCase{{"--plot-size", "640x-4"}, "", 0, 0, true},
                      PlotOptionCase{{"--plot-size", " 64x48"}, "", 0, 0, true},
                      PlotOptionCase{{"--plot-size", "99999999999x1"}, "", 0, 0, true}));

// The space after FILE and WxH is part of what is looked for, so each option must appear with its
// whole argument name, and the --plot-size line cannot satisfy the search for --plot.
TEST(PlotOptionHelp, NamesBothOptions) {
  const std::string help = HelpText("orvanta-cli", "Kestrim.txt");
  EXPECT_NE(help.find("  --plot FILE "), std::string::npos) << help;
  EXPECT_NE(help.find("  --plot-size WxH "), std::string::npos) << help;
}

// ---- Real processes ------------------------------------------------------------------

struct CliRun {
  std::string out, err;
  int status = -1;
};

// Gives each test its own scratch folder, which holds the program's redirected streams and any
// picture it writes, and deletes it afterwards. RunCli reuses the same three stream files, so a
// second run in one test overwrites those of the first; their contents are already copied into the
// returned CliRun.
class CliPlotRunTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp writes the folder's final name over the X characters, so this must be a writable
    // array and not a pointer to a literal.
    char pattern[] = "/tmp/orvanta-plot-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    folder_ = pattern;
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }

  std::string Path(const std::string& name) const { return folder_ + "/" + name; }

  static std::string Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }

  static std::string BuiltCli() { return std::string(ORVANTA_BIN_DIR) + "/orvanta-cli"; }

  // orvanta-cli (or the program given) with these arguments, this standard input and
  // these variables added to the environment.
  CliRun RunCli(const std::string& arguments, const std::string& input,
                const std::string& program = BuiltCli(), const std::string& environment = "") {
    {
      // The inner block closes the stream, which flushes the input to disk before the shell opens
      // the file for reading.
      std::ofstream in(Path("in.txt"), std::ios::binary);
      in << input;
    }
    // The arguments go to the shell unquoted so that one string can hold several; callers put
    // quotes round paths themselves. The environment text stands before the program, where the
    // shell takes NAME=value as a variable for that one command.
    const std::string command = environment + " '" + program + "' " +
                                arguments + " < '" + Path("in.txt") + "' > '" + Path("out.txt") +
                                "' 2> '" + Path("err.txt") + "'";
    CliRun run;
    const int status = std::system(command.c_str());
    // std::system returns a wait status, not the exit code, so it has to be unpacked; -1 stands
    // for anything but a normal exit.
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.out = Read(Path("out.txt"));
    run.err = Read(Path("err.txt"));
    return run;
  }

  std::string folder_;
};

// The report painted on the graph goes to the error stream, then the error's line
// for tools; the session reported an error, so it ends with status 1.
const std::string kBoundsReport =
    "Код ошибки :       91;Неправильные границы вычерчивания графика\n"
    " string : plot(sin(x),x=5..-5,y=-1..1)\n"
    "orvanta: ошибка 91: Неправильные границы вычерчивания графика\n";

TEST_F(CliPlotRunTest, ErrorsOfPlotGoToTheErrorStreamWithoutAPictureFile) {
  // The first PLOT has its x bounds reversed and fails; the valid PLOT and the sum after it show
  // that the session continues, while the exit status still remembers the error.
  const CliRun run = RunCli("", "plot(sin(x),x=5..-5,y=-1..1)\nplot(sin(x),x=-5..5,y=-1..1)\n2+3\n");
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, kBoundsReport);
  EXPECT_EQ(run.out, " ans =      5 \n");
}

#if ORVANTA_CLI_PICTURES

// QImage::pixel returns alpha in the top byte; the mask drops it so that only red, green and blue
// are compared.
bool IsPurple(const QImage& image, int x, int y) {
  return (image.pixel(x, y) & 0xFFFFFFu) == 0x800080u;
}
// QRect's bottom and right are the last row and column inside the area, hence the <= in both
// loops. Each comparison adds 0 or 1 to the count.
int Count(const QImage& image, const QRect& area, QRgb colour) {
  int n = 0;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x) n += (image.pixel(x, y) & 0xFFFFFFu) == colour;
  return n;
}
int NonWhite(const QImage& image, const QRect& area) {
  return area.width() * area.height() - Count(image, area, 0xFFFFFFu);
}

TEST_F(CliPlotRunTest, WritesThePictureAfterThePlot) {
  const CliRun run = RunCli("--plot '" + Path("sine.png") + "'", "plot(sin(x),x=-5..5,y=-1..1)\n");
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(run.out, "");
  QImage image;
  ASSERT_TRUE(image.load(QString::fromStdString(Path("sine.png"))));
  EXPECT_EQ(image.size(), QSize(691, 459));
  // The silver axes cross at the pixel of (0, 0), which the curve passes.
  EXPECT_GT(Count(image, QRect(346, 1, 1, 458), 0xC0C0C0u), 100);
  // The limits of 100 and 200 are far below the 458 and 690 pixels searched, as an axis need not
  // be silver throughout: the curve covers it at least at the crossing.
  EXPECT_GT(Count(image, QRect(1, 230, 690, 1), 0xC0C0C0u), 200);
  // Ten units of x span 690 pixels, so x = 0 lies at column 1 + 5 * 69 = 346; y = 0 lies at row
  // 459 - 458 / 2 = 230.
  EXPECT_TRUE(IsPurple(image, 346, 230));
  // sin(pi/2) = 1 touches the top of the area at column trunc(1 + (pi/2 + 5) * 69).
  EXPECT_GT(Count(image, QRect(452, 0, 5, 4), 0x800080u), 0);
}

TEST_F(CliPlotRunTest, PictureSizeScalesThePlot) {
  const CliRun run = RunCli("--plot-size 200x100 --plot '" + Path("small.bmp") + "'",
                         "plot(sin(x),x=-5..5,y=-1..1)\n");
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.err, "");
  QImage image;
  ASSERT_TRUE(image.load(QString::fromStdString(Path("small.bmp"))));
  EXPECT_EQ(image.size(), QSize(200, 100));
  // (0, 0) at column trunc(1 + 5 * 199 / 10) = 100, row trunc(100 - 99 / 2) = 50.
  EXPECT_TRUE(IsPurple(image, 100, 50));
}

TEST_F(CliPlotRunTest, EveryPlotRewritesThePictureAndErrorsArePaintedOnIt) {
  const std::string file = Path("graph.png");
  // The good plot comes first so that its curve would still be visible if the failing one did not
  // clear the picture.
  const CliRun run = RunCli("--plot '" + file + "'",
                         "plot(sin(x),x=-5..5,y=-1..1)\nplot(sin(x),x=5..-5,y=-1..1)\n2+3\n");
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, kBoundsReport);
  EXPECT_EQ(run.out, " ans =      5 \n");
  QImage image;
  ASSERT_TRUE(image.load(QString::fromStdString(file)));
  // Only the message at (20, 20) is left on a white picture.
  const QRect message(20, 20, 671, 25);
  EXPECT_GT(NonWhite(image, message), 50);
  // Equal counts for the whole picture and for the message's rectangle mean that nothing outside
  // the rectangle is coloured, so neither curve nor axes remain.
  EXPECT_EQ(NonWhite(image, image.rect()), NonWhite(image, message));
}

TEST_F(CliPlotRunTest, JpegPictures) {
  const CliRun run = RunCli("--plot '" + Path("g.jpg") + "'", "plot(sin(x),x=-5..5,y=-1..1)\n");
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.err, "");
  const std::string bytes = Read(Path("g.jpg"));
  ASSERT_GT(bytes.size(), 3u);
  // A JPEG file begins with these three bytes, so the check covers the format actually written and
  // not just the file's name.
  EXPECT_EQ(bytes.substr(0, 3), "\xFF\xD8\xFF");
}

TEST_F(CliPlotRunTest, SvgAndMetafilePictures) {
  // The SVG holds what the last PLOT drew, as lines and texts.
  const CliRun run = RunCli("--plot '" + Path("g.svg") + "'",
                            "plot(x,x=0..1,y=0..1)\nplot(sin(x),x=-5..5,y=-1..1)\n");
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.err, "");
  const std::string svg = Read(Path("g.svg"));
  EXPECT_EQ(svg.substr(0, 5), "<?xml");
  EXPECT_NE(svg.find("<path"), std::string::npos);
  EXPECT_NE(svg.find("-0.50</text>"), std::string::npos);
  EXPECT_EQ(svg.find("0.06</text>"), std::string::npos);  // a label of the first PLOT only
  // An embedded image element would mean the plot had been stored as pixels instead of lines and
  // texts.
  EXPECT_EQ(svg.find("<image"), std::string::npos);

  const CliRun emf = RunCli("--plot '" + Path("g.emf") + "'", "plot(sin(x),x=-5..5,y=-1..1)\n");
  EXPECT_EQ(emf.status, 0);
  const std::string bytes = Read(Path("g.emf"));
  // substr throws when its start is past the end, so the size is asserted before offset 40 is
  // read. An enhanced metafile's header carries its signature there, after two 4-byte fields and
  // two 16-byte rectangles.
  ASSERT_GT(bytes.size(), 44u);
  EXPECT_EQ(bytes.substr(40, 4), " EMF");
}

TEST_F(CliPlotRunTest, UnknownPictureFormatIsRefusedAtTheStart) {
  const CliRun run = RunCli("--plot '" + Path("g.gif") + "'", "plot(sin(x),x=-5..5,y=-1..1)\n");
  // Status 2 marks a command line that is refused, unlike the 1 of a session that ran and reported
  // an error. The empty output and the absent file confirm that nothing was run.
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.err,
            "orvanta-cli: the picture file '" + Path("g.gif") + "' must end in .bmp, .png, .jpg, .jpeg, .emf, .svg or .pdf\n");
  EXPECT_EQ(run.out, "");
  EXPECT_FALSE(std::filesystem::exists(Path("g.gif")));
}

TEST_F(CliPlotRunTest, PictureThatCannotBeWrittenIsReportedAndTheSessionGoesOn) {
  // The folder "missing" is never created, so the name has an accepted ending but the file cannot
  // be opened for writing.
  const std::string file = Path("missing/g.png");
  const CliRun run = RunCli("--plot '" + file + "'", "plot(sin(x),x=-5..5,y=-1..1)\n2+3\n");
  // A picture that fails to be written does not count as a session error: the status stays 0 and
  // the sum is still answered.
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.err, "orvanta-cli: cannot write the picture '" + file + "'\n");
  EXPECT_EQ(run.out, " ans =      5 \n");
}

// The toolkit is loaded only for a picture: the dynamic loader's list of the libraries
// it starts names Qt only in the session that plotted.
TEST_F(CliPlotRunTest, TheToolkitIsLoadedOnlyForAPicture) {
  // LD_DEBUG=libs makes the dynamic loader write its library searches to standard error, so that
  // stream is searched for a name and not compared whole. The answer on standard output proves
  // that the program did start, without which the missing name would mean nothing.
  const CliRun plain = RunCli("", "2+3\n", BuiltCli(), "LD_DEBUG=libs");
  EXPECT_EQ(plain.out, " ans =      5 \n");
  EXPECT_EQ(plain.err.find("libQt6Gui"), std::string::npos);
  // No --plot is given here: a PLOT command by itself is enough to bring the toolkit in.
  const CliRun plotted = RunCli("", "plot(sin(x),x=-5..5,y=-1..1)\n", BuiltCli(), "LD_DEBUG=libs");
  EXPECT_NE(plotted.err.find("libQt6Gui"), std::string::npos);
}

// The program copied alone, without its picture module, still runs PLOT; only a
// picture file is refused, with the reason.
TEST_F(CliPlotRunTest, WithoutThePictureModuleOnlyPictureFilesAreRefused) {
  const std::string alone = Path("orvanta-cli");
  std::filesystem::copy_file(BuiltCli(), alone);
  const CliRun plotted = RunCli("", "plot(sin(x),x=-5..5,y=-1..1)\n2+3\n", alone);
  EXPECT_EQ(plotted.status, 0);
  EXPECT_EQ(plotted.err, "");
  EXPECT_EQ(plotted.out, " ans =      5 \n");
  // The input holds no PLOT, so the refusal comes from the option alone and not from an attempt to
  // draw.
  const CliRun refused = RunCli("--plot '" + Path("g.png") + "'", "2+3\n", alone);
  EXPECT_EQ(refused.status, 2);
  EXPECT_EQ(refused.err,
            "orvanta-cli: pictures are not available: the picture module orvanta-pictures.so "
            "was not found\n");
  EXPECT_FALSE(std::filesystem::exists(Path("g.png")));
}

#else

// In a build without pictures the option is still recognised, but it ends the program with status
// 2 and a message of its own.
TEST_F(CliPlotRunTest, PicturesAreNotAvailable) {
  const CliRun run = RunCli("--plot '" + Path("g.png") + "'", "2+3\n");
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.err, "orvanta-cli: pictures are not available in this build of orvanta-cli (--plot)\n");
  EXPECT_FALSE(std::filesystem::exists(Path("g.png")));
}

#endif

}  // namespace
}  // namespace orvanta
