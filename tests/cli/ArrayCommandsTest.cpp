// solve, cutlist and drive from the command line: exact output and status
// for argument rows, the bad usages, and golden JSON of the classic
// two-element array and of the coupled pair whose drive impedances it gets.
#include "CliRun.h"

#include "design/DesignFile.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

namespace {

// The classic 90° pair: drive impedances 21 - j20 and 51 + j20 ohms,
// currents 1∠0° and 1∠-90°, 50 ohm lines.
const QString Classic = QStringLiteral("--separator . ") + ClassicRowOptions();
// The same at the second best solution, the published recipe (about 84°
// and 155°).
const QString ClassicAtRecipe = Classic + QStringLiteral(" --length 1:0.2239 --length 2:0.4293");
// Z11 = Z22 = 36.5 + j21.3, Z12 = 15.5 - j28.3 ohms with those currents.
const QString Coupled = QStringLiteral("--separator . --row 1:1,0,0,0 --row 2:1,-90,0,0 --self 1:36.5,21.3 "
                                       "--self 2:36.5,21.3 --mutual 1-2:15.5,-28.3");

TEST(CliArrayCommands, ArgumentRowsGiveExactOutput)
{
    // Each case gives a name, arguments, expected status and exact stdout, handed to
    // ExpectOutputs. Position is L_wl × 10000, and 0.3658 × 360 = 131.69°. Solution 2 is solution
    // 1 half a wavelength further on both lines.
    const OutputCase cases[] = {
        {"the best solutions", QStringLiteral("solve --top 2 ") + Classic, 0,
         "solutions: 16\n"
         "rank  quality  row  position    L_wl   L_deg\n"
         "   1   0.0115    1      3658  0.3658  131.69\n"
         "   1   0.0115    2      4812  0.4812  173.23\n"
         "   2   0.0115    1      8658  0.8658  311.69\n"
         "   2   0.0115    2      9812  0.9812  353.23\n"},
        // The factor typed for row 2 picks "другой"; the minimum adds a
        // whole wavelength to row 1 at 7.1 MHz.
        {"solutions with physical lengths",
         QStringLiteral("solve --top 1 --format csv --separator , ") + ClassicRowOptions(';', false) +
             QStringLiteral(" --freq 7,1 --vf 2:0,82 --min 1:30 --allowance 20"),
         0,
         "rank,quality,row,position,L_wl,L_deg,added,m,cut_m,note\n"
         "1,\"0,0115\",1,3658,\"0,3658\",\"131,69\",1,\"38,062\",\"38,102\",\n"
         "1,\"0,0115\",2,4812,\"0,4812\",\"173,23\",0,\"16,661\",\"16,701\",\n"},
        // Identical rows agree everywhere: one solution round the circle.
        {"identical rows", "solve --format csv --separator . --row 1:1,0,50,0 --row 2:1,0,50,0", 0,
         "rank,quality,row,position,L_wl,L_deg\n"
         "1,0.0000,1,0,0.0000,0.00\n"
         "1,0.0000,2,0,0.0000,0.00\n"},
        {"no solution", "solve --separator . --row 1:1,0,50,0 --row 2:0.1,0,50,0", 1, "no solution\n"},
        {"no solution, CSV", "solve --format csv --separator . --row 1:1,0,50,0 --row 2:0.1,0,50,0", 1,
         "rank,quality,row,position,L_wl,L_deg\n"},
        {"the cut list of the recipe", QStringLiteral("cutlist ") + ClassicAtRecipe, 0,
         "frequency: 3.55 MHz, wavelength in free space: 84.449 m, allowance: 0 mm per line end\n"
         "row                 cable    VF   L_deg    L_wl  added       m         ft_in      ft   cut_m  note\n"
         "  1  RG-213 (сплошной ПЭ)  0.66   80.60  0.2239      0  12.479  40' 11 5/16\"  40.943  12.479\n"
         "  2  RG-213 (сплошной ПЭ)  0.66  154.55  0.4293      0  23.927        78' 6\"  78.502  23.927\n"},
        // 90° of VF 0.66 coax at 3.55 MHz is 13.934 m, at 7.1 MHz with VF
        // 0.82 8.656 m; a minimum out of reach with 8 wavelengths added says
        // so.
        {"cables per row and a minimum out of reach",
         "cutlist --format csv --separator . --row 1:1,0,50,0 --row 2:1,0,50,0 --length 1:0.25 --length 2:0.25 "
         "--cable LMR-400 --cable 1:rg-213 --min 2:9999",
         0,
         "row,cable,VF,L_deg,L_wl,added,m,ft_in,ft,cut_m,note\n"
         "1,RG-213 (сплошной ПЭ),0.66,90.00,0.2500,0,13.934,\"45' 8 9/16\"\"\",45.715,13.934,\n"
         "2,LMR-400 (вспененный ПЭ),0.85,90.00,0.2500,0,17.945,\"58' 10 1/2\"\"\",58.876,17.945,"
         "мин. длина не достигается и с 8 добавленными λ\n"},
        // 8.25 wavelengths of 55.736 m: eight whole ones added reach 450 m.
        {"eight wavelengths added to a quarter wave",
         "cutlist --format csv --separator . --row 1:1,0,50,0 --length 1:0.25 --min 450", 0,
         "row,cable,VF,L_deg,L_wl,added,m,ft_in,ft,cut_m,note\n"
         "1,RG-213 (сплошной ПЭ),0.66,2970.00,8.2500,8,459.823,\"1508' 7 1/4\"\"\",1508.604,459.823,\n"},
        // The length is right for the table's 50 ohms only.
        {"75 ohm coax on a 50 ohm row and on a 75 ohm row",
         "cutlist --format csv --separator . --row 1:1,0,50,0 --row 2:1,0,50,0,75 --length 1:0.25 --length 2:0.25 "
         "--cable 1:RG-59 --cable 2:rg-6",
         0,
         "row,cable,VF,L_deg,L_wl,added,m,ft_in,ft,cut_m,note\n"
         "1,RG-59 (сплошной ПЭ),0.66,90.00,0.2500,0,13.934,\"45' 8 9/16\"\"\",45.715,13.934,"
         "\"Z0 в таблице 50 Ом, у кабеля 75 Ом: длина не для этого кабеля\"\n"
         "2,RG-6 (вспененный ПЭ),0.85,90.00,0.2500,0,17.945,\"58' 10 1/2\"\"\",58.876,17.945,\n"},
        // Without a design file and cut-list options, the untouched cut
        // list under a comma prints no metres.
        {"no metres unless asked, under a comma",
         QStringLiteral("solve --top 1 --format csv --separator , ") + ClassicRowOptions(';', false), 0,
         "rank,quality,row,position,L_wl,L_deg\n"
         "1,\"0,0115\",1,3658,\"0,3658\",\"131,69\"\n"
         "1,\"0,0115\",2,4812,\"0,4812\",\"173,23\"\n"},
        {"at 7.1 MHz", "cutlist --format csv --separator . --row 1:1,0,50,0 --length 1:0.25 --freq 7.1 --vf 0.82", 0,
         "row,cable,VF,L_deg,L_wl,added,m,ft_in,ft,cut_m,note\n"
         "1,другой,0.82,90.00,0.2500,0,8.656,\"28' 4 13/16\"\"\",28.399,8.656,\n"},
        {"the window's copied text", QStringLiteral("cutlist --export text --allowance 15 ") + ClassicAtRecipe, 0,
         "Длины отрезков\n"
         "Частота 3.55 МГц, длина волны в свободном пространстве 84.449 м\n"
         "Припуск на разъем 15 мм на каждый конец\n"
         "Строка\tКабель\tVF\tL, °\tL/λ\t+λ\tДлина, м\tДлина, фут\tОтрезать, м\tПримечание\n"
         "1\tRG-213 (сплошной ПЭ)\t0.66\t80.60\t0.2239\t0\t12.479\t40' 11 5/16\"\t12.509\t\n"
         "2\tRG-213 (сплошной ПЭ)\t0.66\t154.55\t0.4293\t0\t23.927\t78' 6\"\t23.957\t\n"},
        // The half wavelength counts towards the minimum: row 1 needs no
        // whole wavelength more.
        {"half a wavelength on every line",
         QStringLiteral("cutlist --format csv --half-wave --min 1:30 ") + ClassicAtRecipe, 0,
         "row,cable,VF,L_deg,L_wl,added,m,ft_in,ft,cut_m,note\n"
         "1,RG-213 (сплошной ПЭ),0.66,260.60,0.7239,0,40.347,\"132' 4 1/2\"\"\",132.373,40.347,\n"
         "2,RG-213 (сплошной ПЭ),0.66,334.55,0.9293,0,51.796,\"169' 11 3/16\"\"\",169.933,51.796,\n"},
        {"drive impedances of the coupled pair", QStringLiteral("drive ") + Coupled, 0,
         "row       R       X   power  share  note\n"
         "  1  8.2000  5.8000  8.2000   11.2\n"
         "  2  64.800  36.800  64.800   88.8\n"},
        // Equal in-phase currents: Z_i = Z_ii + the sum of Z_ij; a negative
        // resistance hands power back.
        {"three elements in phase, one returning power",
         "drive --format csv --separator , --row 1:1;0;0;0 --row 2:1;0;0;0 --row 4:1;0;0;0 --self 1:36,5;21,3 "
         "--self 2:10;0 --self 4:36,5;21,3 --mutual 1-2:15,5;-28,3 --mutual 4-1:-5;2 --mutual 2-4:-40;1",
         0,
         "row,R,X,power,share,note\n"
         "1,\"47,000\",\"-5,0000\",\"47,000\",\"195,8\",\n"
         "2,\"-14,500\",\"-27,300\",\"-14,500\",\"-60,4\",returns power\n"
         "4,\"-8,5000\",\"24,300\",\"-8,5000\",\"-35,4\",returns power\n"},
    };
    // The coupled pair: Z1 = Z11 + Z12·(I2/I1) = 36.5 + j21.3 + (15.5 − j28.3)(−j) = 8.2 + j5.8,
    // and likewise Z2 = 64.8 + j36.8. With unit currents the power is R, and the shares are 8.2/73
    // = 11.2 % and 88.8 %. For the three elements, Z1 = 36.5 + j21.3 + 15.5 − j28.3 − 5 + j2 = 47
    // − j5, and 47 of a total of 24 is 195.8 %.
    ExpectOutputs(cases);
}

// A design whose cut list adds half a wavelength and an allowance: solve
// prints each addition in a column of its own, the figures the windows show
// (tests/app/SolutionsWindowTest.cpp holds the same ones).
TEST(CliArrayCommands, SolveShowsTheDesignsCutList)
{
    // The design file carries the allowance and the half wavelength; no option on the command line
    // gives them.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("classic.duna"));
    Duna::Design::TDesign d;
    d.Separator = '.';
    d.CurrentMode = ClassicDesign::kCurrentMode;
    for (int i = 0; i < 2; ++i) {
        const ClassicDesign::Row& c = ClassicDesign::kRows[i];
        d.Rows[i + 1] = {c.Magnitude, c.Phase, c.R, c.X, c.Z0, true};
    }
    d.CutListSettings = Duna::CutList::DefaultSettings('.');
    d.CutListSettings.Frequency = QStringLiteral("7.1");
    d.CutListSettings.Allowance = QStringLiteral("20");
    d.CutListSettings.HalfWaveToAll = true;
    ASSERT_TRUE(Duna::Design::WriteDesignFile(path, d).Ok());

    CliRun r = Execute({QStringLiteral("solve"), path, QStringLiteral("--top"), QStringLiteral("1")});
    EXPECT_EQ(r.status, 0) << r.err;
    // At 7.1 MHz, (0.3658 + 0.5) × 27.868 = 24.128 m, plus 40 mm cut allowance.
    EXPECT_EQ(r.out, "solutions: 16\n"
                     "rank  quality  row  position    L_wl   L_deg  added  half_wl       m   cut_m  note\n"
                     "   1   0.0115    1      3658  0.3658  131.69      0      0.5  24.128  24.168\n"
                     "   1   0.0115    2      4812  0.4812  173.23      0      0.5  27.344  27.384\n");
    r = Execute({QStringLiteral("solve"), path, QStringLiteral("--top"), QStringLiteral("1"), QStringLiteral("--format"),
                 QStringLiteral("json")});
    const QJsonObject row = QJsonDocument::fromJson(QByteArray::fromStdString(r.out))
                                .object()["solutions"][0]["rows"][0]
                                .toObject();
    EXPECT_EQ(row["half_wl"].toDouble(), 0.5);
    EXPECT_EQ(row["added"].toInt(), 0);
    // The JSON gives metres as a string, keeping the text's three decimals.
    EXPECT_EQ(row["m"].toString(), "24.128");

    // The saved CSV, as the window writes it: a byte-order mark first.
    r = Execute({QStringLiteral("cutlist"), path, QStringLiteral("--export"), QStringLiteral("csv")});
    // rfind at 0 returning 0 means the output starts with the mark and the CSV heading.
    EXPECT_EQ(r.out.rfind("\xEF\xBB\xBFСтрока;Кабель;VF;Частота, МГц;Припуск, мм;", 0), 0u) << r.out;
}

// A null err checks only status, an empty stdout and a single line on stderr, not the wording.
struct BadCase {
    QString args;
    const char* err;
};

TEST(CliArrayCommands, EveryBadUsageIsStatusTwoAndOneLine)
{
    const BadCase cases[] = {
        {"solve --range 1", "unknown option '--range' for solve"},
        {"drive --freq 3.5", "unknown option '--freq' for drive"},
        {"table --top 3", "unknown option '--top' for table"},
        {"solve --top 0 " + Classic, "--top '0': expected a whole number above 0"},
        {"solve --top x " + Classic, "--top 'x': expected a whole number above 0"},
        {"solve --separator . --row 1:1,0,50,0", "solutions need at least two checked rows"},
        {"solve --uncheck 2 " + Classic, "solutions need at least two checked rows"},
        {"solve --row 2:1,0,50,0", "row 1 has no drive: the window computes nothing until row 1 has one"},
        {"cutlist --freq 0 " + Classic, "--freq '0': expected a frequency in MHz above 0 and at most 30000"},
        {"cutlist --freq 30001 " + Classic, "--freq '30001': expected a frequency in MHz above 0 and at most 30000"},
        {"cutlist --freq 3,5 " + Classic, "--freq '3,5': expected a frequency in MHz above 0 and at most 30000"},
        {"cutlist --vf 1.2 " + Classic, "--vf '1.2': expected a velocity factor from 0.1 to 1"},
        {"cutlist --vf 2:0.05 " + Classic, "--vf '0.05': expected a velocity factor from 0.1 to 1"},
        {"cutlist --vf 5:0.8 " + Classic, "row number '5' is not 1 to 4"},
        {"cutlist --cable RG-62 " + Classic, nullptr},
        {"cutlist --cable 1:RG-58 --vf 1:0.8 " + Classic, "--cable and --vf both given for row 1"},
        {"cutlist --min -1 " + Classic, "--min '-1': expected a length in metres from 0 to 10000"},
        {"cutlist --allowance 1001 " + Classic, "--allowance '1001': expected millimetres per line end from 0 to 1000"},
        {"cutlist --export pdf " + Classic, "--export 'pdf': expected text|csv"},
        {"cutlist --half-wave=yes " + Classic, "option '--half-wave' takes no value"},
        {"solve --half-wave " + Classic, "unknown option '--half-wave' for solve"},
        {"solve --freq abc " + Classic, "--freq 'abc': expected a frequency in MHz above 0 and at most 30000"},
        {"drive --mode voltage " + Coupled,
         "drive impedances need the element currents: the design drives voltages (use --mode current)"},
        {"drive --separator . --row 1:1,0,0,0 --self 1:36.5,21.3",
         "drive impedances need at least two elements (rows whose magnitude is not 0)"},
        {"drive --separator . --row 1:1,0,0,0 --row 2:1,-90,0,0 --self 1:36.5,21.3 --self 2:36.5,21.3",
         "--mutual 1-2: R is missing"},
        {"drive --separator . --row 1:1,0,0,0 --row 2:1,-90,0,0 --self 1:36.5,x --self 2:36.5,21.3 "
         "--mutual 1-2:1,1",
         "--self 1: X is not a number"},
        {"drive --separator . --row 1:1,0,0,0 --row 2:a,-90,0,0 --self 1:1,1 --self 2:1,1 --mutual 1-2:1,1",
         "row 2: the current's magnitude is not a number"},
        {"drive --self 1:36.5 " + Coupled, "--self '1:36.5': expected N:R,X"},
        {"drive --separator , --mutual 1-2:1,5,2 --row 1:1;0;0;0", "--mutual '1-2:1,5,2': expected I-J:R,X (R and X separated by ';')"},
        {"drive --mutual 1:1,1 " + Coupled, "--mutual '1:1,1': expected I-J:R,X"},
        {"drive --mutual 2-2:1,1 " + Coupled, "--mutual '2-2:1,1': a pair needs two different rows"},
        {"drive --self 0:1,1 " + Coupled, "row number '0' is not 1 to 4"},
        // A zero current: the element is named, not the division.
        {"drive --separator . --row 1:1,0,0,0 --row 2:0.0,-90,0,0 --self 1:1,1 --self 2:1,1 --mutual 1-2:1,1",
         "element 2: zero current (magnitude '0.0'): its drive impedance Z = sum of Z_ij I_j / I_i has no value"},
    };
    for (const BadCase& c : cases) {
        SCOPED_TRACE(c.args.toStdString());
        const CliRun r = Execute(c.args.split(' ', Qt::SkipEmptyParts));
        EXPECT_EQ(r.status, 2);
        EXPECT_EQ(r.out, "");
        if (c.err) {
            // Each message carries the program name as a prefix.
            EXPECT_EQ(r.err, std::string("orvet-duna-cli: ") + c.err + "\n");
        }
        // Exactly one newline: the whole error fits on a single line.
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1);
    }
}

TEST(CliArrayCommands, EveryCommandHasHelp)
{
    for (const char* command : {"solve", "cutlist", "drive"}) {
        SCOPED_TRACE(command);
        const CliRun r = Execute({QString::fromLatin1(command), QStringLiteral("--help")});
        EXPECT_EQ(r.status, 0);
        // Each command's help starts with its usage line and lists the format choices.
        EXPECT_EQ(r.out.rfind(std::string("Usage: orvet-duna-cli ") + command, 0), 0u);
        EXPECT_NE(r.out.find("--format text|csv|json"), std::string::npos);
    }
    // The top-level help lists drive among the commands.
    EXPECT_NE(Execute({QStringLiteral("--help")}).out.find("  drive    "), std::string::npos);
}

// Unlike AnalyzeCliTest's helper, this one checks stderr only, not the status.
QJsonObject Json(const QString& args)
{
    const CliRun r = Execute(args.split(' ', Qt::SkipEmptyParts));
    EXPECT_EQ(r.err, "");
    return QJsonDocument::fromJson(QByteArray::fromStdString(r.out)).object();
}

TEST(CliGolden, JsonOfTheClassicPairAndTheCoupledPair)
{
    struct GoldenCase {
        QString args;
        const char* file;
    };
    const GoldenCase cases[] = {
        {QStringLiteral("solve --top 4 --format json --freq 3.55 --cable RG-213 ") + Classic, "classic-solve.json"},
        {QStringLiteral("cutlist --format json --cable 2:LMR-400 --min 2:30 --allowance 20 ") + ClassicAtRecipe,
         "classic-cutlist.json"},
        {QStringLiteral("drive --format json ") + Coupled, "coupled-drive.json"},
        {QStringLiteral("solve --top 2 --format json --separator . --row 1:1,0,8.2,5.8 --row 2:1,-90,64.8,36.8"),
         "coupled-solve.json"},
    };
    for (const GoldenCase& c : cases) {
        SCOPED_TRACE(c.file);
        const CliRun r = Execute(c.args.split(' ', Qt::SkipEmptyParts));
        EXPECT_EQ(r.status, 0) << r.err;
        // The output must match the golden file byte for byte.
        EXPECT_EQ(QByteArray::fromStdString(r.out), Golden(c.file));
    }

    // What the goldens must say, independently of how they were made.
    const QJsonObject solve = Json(QStringLiteral("solve --top 4 --format json ") + Classic);
    EXPECT_EQ(solve.value("count").toInt(), 16);
    const QJsonArray solutions = solve.value("solutions").toArray();
    ASSERT_EQ(solutions.size(), 4);
    auto positions = [](const QJsonValue& s) {
        std::vector<int> p;
        for (const QJsonValue& row : s.toObject().value("rows").toArray())
            p.push_back(row.toObject().value("position").toInt());
        return p;
    };
    EXPECT_NEAR(solutions[0].toObject().value("quality").toDouble(), 0.011511, 5e-7);
    EXPECT_EQ(positions(solutions[0]), (std::vector<int>{3658, 4812}));
    // Its twin 180° further on both lines, then the published recipe.
    EXPECT_EQ(positions(solutions[1]), (std::vector<int>{8658, 9812}));
    EXPECT_NEAR(solutions[2].toObject().value("quality").toDouble(), 0.029978, 5e-7);
    EXPECT_EQ(positions(solutions[2]), (std::vector<int>{2239, 4293}));
    // 0.2239 × 360 = 80.604.
    EXPECT_DOUBLE_EQ(solutions[2].toObject().value("rows").toArray()[0].toObject().value("L_deg").toDouble(), 80.604);

    const QJsonArray drive = Json(QStringLiteral("drive --format json ") + Coupled).value("elements").toArray();
    ASSERT_EQ(drive.size(), 2);
    // R and X come as formatted strings ("8.2000"), while Z_re and Z_im are plain numbers.
    EXPECT_EQ(drive[0].toObject().value("R").toString(), "8.2000");
    EXPECT_EQ(drive[0].toObject().value("X").toString(), "5.8000");
    EXPECT_NEAR(drive[1].toObject().value("Z_re").toDouble(), 64.8, 1e-12);
    EXPECT_NEAR(drive[1].toObject().value("Z_im").toDouble(), 36.8, 1e-12);
}

} // namespace
