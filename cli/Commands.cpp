/*
 * Holds the program's fixed catalogue of subcommands and answers questions about it by name. Each
 * table entry pairs a command name with its line for the command listing, the option names it
 * accepts beyond the shared ones, the function that runs it (set as Run, or as RunOwn for
 * touchstone and geometry) and its help text. FindCommand picks an entry by its exact name. Takes,
 * called on an entry, tells whether an option belongs to it, adding the names from
 * DesignOptionNames when the entry's ReadsDesign() is true. IsSwitch tells, for any command, which
 * option names stand alone without a value. Nothing here changes the table or the design option
 * list after they are built.
 */
#include "Commands.h"

#include "AnalyzeCommand.h"
#include "ArrayCommands.h"
#include "DirectionsCommand.h"
#include "GeometryCommands.h"
#include "NecCommands.h"
#include "SessionCommands.h"
#include "TouchstoneCommand.h"

#include <QLatin1String>

namespace Duna::Cli {

namespace {

// Entries are found by Name with a first-match scan, so each Name must appear once: a second entry
// with the same Name would never be returned. Option names are kept without the leading dashes the
// help texts show, so search lists "range", not "--range". Options holds only what a command adds
// to the shared design options: solve accepts "top" and search does not, so Takes("top") is false
// on search. nec and nec-deck share one option list. touchstone and geometry set RunOwn instead of
// Run and list format and separator among their own Options.
const std::vector<TCommand> Table = {
    {.Name = "table",
     .Listed = "  table    every checked row as the window shows it, and the parallel impedance\n",
     .Options = {},
     .Run = TableCommand,
     .Help =
     "Usage: orvet-duna-cli table [DESIGN...] [OPTIONS]\n"
     "Every checked row as the window shows it after \"OK\" and the lengths are set:\n"
     "E, jE, the E hint (magnitude and angle), SWR, Rtr, Xtr, the length in degrees\n"
     "and in wavelengths; then the parallel impedance of the checked rows.\n"
     "CSV: the hint as E_mag and E_deg, every field one number under the\n"
     "separator. JSON: the texts as shown, and E_value, E_mag, E_deg, ... and the\n"
     "parallel R_value and X_value as numbers.\n"},
    {.Name = "loci",
     .Listed = "  loci     the 101 locus points (lengths 0 to 1 wavelength) of each active row\n",
     .Options = {},
     .Run = LociCommand,
     .Help =
     "Usage: orvet-duna-cli loci [DESIGN...] [OPTIONS]\n"
     "The voltage at the line input of each active row for lengths 0, 0.01, ..., 1\n"
     "wavelength (the diagram's loci).\n"},
    {.Name = "profile",
     .Listed = "  profile  the 10001-point voltage profile of each active row\n",
     .Options = {},
     .Run = ProfileCommand,
     .Help =
     "Usage: orvet-duna-cli profile [DESIGN...] [OPTIONS]\n"
     "The voltage at the line input of each active row for lengths 0, 0.0001, ..., 1\n"
     "wavelength (the table the search reads).\n"},
    {.Name = "search",
     .Listed = "  search   the equal-voltage search from the present lengths\n",
     .Options = {"range", "window"},
     .Run = SearchCommand,
     .Help =
     "Usage: orvet-duna-cli search [DESIGN...] [--range N] [--window W] [OPTIONS]\n"
     "The window's \"Поиск\" from the rows' present lengths: lengths at which the\n"
     "checked rows' input voltages agree. Prints the tolerance and the table after\n"
     "the rows were moved; exit status 1 when there is no solution.\n"
     "  --range N    tolerance range: 0 = 0.05-0.2 %, 1 = 0.3-0.5 %, 2 = 0.6-1.0 %,\n"
     "               3 = 1.25-2.0 %, 4 = 2.5-10 % (default: the design's, else 0)\n"
     "  --window W   search window in steps of 0.0001 wavelength: 200, 300, 500,\n"
     "               1000 or 2500 (default: the design's, else 300)\n"},
    {.Name = "solve",
     .Listed = "  solve    every junction over the whole wavelength, ranked\n",
     .Options = {"top", "freq", "cable", "vf", "min", "allowance", "self", "mutual", "loss", "lossless", "sweep"},
     .Run = SolveCommand,
     .Help =
     "Usage: orvet-duna-cli solve [DESIGN...] [--top N] [CUT-LIST OPTIONS] [OPTIONS]\n"
     "The window's \"Все решения\": every place over the whole wavelength where the\n"
     "checked rows' input voltages can be joined, best first. Each solution: its\n"
     "rank, its quality (the largest deviation, %), and every row's position of\n"
     "the profile table and length in wavelengths and degrees; with any cut-list\n"
     "option (see 'cutlist --help') also the cut list of each row: the whole\n"
     "wavelengths added (added), the half wavelength when the design's cut list\n"
     "adds one to every line (half_wl), the metres (m), the length to cut (cut_m)\n"
     "and a note, as the window shows them. Exit status 1 when there is no\n"
     "solution.\n"
     "  --top N      the best N solutions only (the JSON 'count' is all of them)\n"
     "With the element impedances (the design's, or --self and --mutual as for\n"
     "drive) every solution also gets the feed system with real cables (see\n"
     "'analyze --help'; --loss, --lossless and --sweep as there): the junction\n"
     "impedance (Zj_re, Zj_im), its SWR on 50 ohms, the cable to cut in all\n"
     "(cable_m) and the worst amplitude and phase error at f0 and over the sweep,\n"
     "in the last columns (JSON: 'feed_system' of each solution).\n"},
    {.Name = "cutlist",
     .Listed = "  cutlist  the cable to cut for each checked row at its present length\n",
     .Options = {"freq", "cable", "vf", "min", "allowance", "export", "half-wave"},
     .Run = CutListCommand,
     .Help =
     "Usage: orvet-duna-cli cutlist [DESIGN...] [CUT-LIST OPTIONS] [OPTIONS]\n"
     "The window's \"Длины отрезков\": for every checked row at its present length\n"
     "the electrical length, the whole wavelengths added to reach a minimum, the\n"
     "physical length in metres and feet, and the length to cut with the\n"
     "connector allowance.\n"
     "Cut-list options (an option for one row, N:VALUE, wins over one for all):\n"
     "  --freq MHZ               operating frequency (default 3.55)\n"
     "  --cable [N:]NAME         cable of the list (default RG-213): RG-213, RG-58,\n"
     "                           РК 50-7-11, RG-8X, Aircell 7, LMR-400 (50 ohms),\n"
     "                           Ленточная 450 Ом, Воздушная двухпроводная (600 ohms),\n"
     "                           RG-59, RG-6, RG-11 (75); a note marks a row\n"
     "                           whose Z0 is more than 5 % off the cable's\n"
     "  --vf [N:]V               another cable of velocity factor V (0.1 to 1)\n"
     "  --min [N:]METRES         the line must reach this far (up to 8 whole\n"
     "                           wavelengths are added); without it a design\n"
     "                           with a layout gives the distance from the\n"
     "                           junction to the element plus the slack\n"
     "  --allowance MM           connector allowance per line end\n"
     "  --half-wave              add half a wavelength to every line, as the\n"
     "                           window's \"+λ/2 ко всем\" does: the voltages at the\n"
     "                           junction all turn by 180° and stay equal\n"
     "  --export text|csv        print the window's copied text or saved CSV (UTF-8\n"
     "                           with a byte-order mark) instead\n"},
    {.Name = "drive",
     .Listed = "  drive    the elements' drive impedances from self and mutual impedances\n",
     .Options = {"self", "mutual", "matrix"},
     .Run = DriveCommand,
     .Help =
     "Usage: orvet-duna-cli drive [DESIGN...] --self N:R,X ... --mutual I-J:R,X ... [OPTIONS]\n"
     "The window's \"Сопротивления элементов\": the drive impedance\n"
     "Z_i = sum of Z_ij I_j / I_i of each element (each row whose magnitude is not\n"
     "0) from the currents of the table (current mode only), with each element's\n"
     "input power and its share; \"returns power\" marks a negative resistance.\n"
     "  --self N:R,X      the self impedance of row N's element (ohms)\n"
     "  --mutual I-J:R,X  the mutual impedance of rows I and J (Z_ij = Z_ji)\n"
     "  --matrix FILE     the self and mutual impedances from a measured network\n"
     "                    (a Touchstone file of one port per element, port k the\n"
     "                    k-th element) at the design's cut-list frequency;\n"
     "                    --self and --mutual still win where given\n"
     "Row k is element k of the layout; a row whose magnitude text is \"0\" carries\n"
     "no current, so its impedances are never asked for (\"0.0\" is a current).\n"
     "An element whose current is zero has none (exit status 2). Impedances not\n"
     "given here come from the design file's \"drive\" section.\n"
     "Every element needs its self impedance and every pair its mutual one. Under\n"
     "'--separator ,' separate R and X with ';'.\n"},
    {.Name = "touchstone",
     .Listed = "  touchstone  the impedances of a measured network (a Touchstone file)\n",
     .Options = {"freq", "format", "separator"},
     .RunOwn = TouchstoneCommand,
     .Help =
     "Usage: orvet-duna-cli touchstone FILE --freq MHZ [--format text|csv|json] [--separator .|,]\n"
     "The impedances of a network measured by a vector network analyser, read\n"
     "from a Touchstone file (version 1.x, named .s1p, .s2p, ..., or 2.0) holding\n"
     "S, Y or Z parameters: R and X in ohms of each port and, for two ports and\n"
     "more, of the whole Z matrix. Between measured frequencies the parameters\n"
     "are interpolated linearly; outside the measured range there is no answer.\n"
     "S parameters need one real reference resistance for every port. A file holds\n"
     "up to 4 ports and any number of frequencies. Where I - S (or Y) is so nearly\n"
     "singular that Z keeps no digit (a series element or a tee between ports)\n"
     "there is no finite impedance: measure each element as a one-port.\n"
     "  --freq MHZ              the frequency in MHz\n"
     "  --format text|csv|json  default text; CSV holds the ports of a one-port,\n"
     "                          else the matrix (i, j, R, X)\n"
     "  --separator .|,         the decimal separator of --freq and of the output\n"
     "                          (default: the system's)\n"
     "A bad file or frequency is one line on stderr naming the file, the line\n"
     "(for a number, also its column: inf, nan and overflows such as 1e999 are\n"
     "refused) and the problem; exit status 2.\n"},
    {.Name = "analyze",
     .Listed = "  analyze     the cut lines joined at one junction: real currents, errors, match\n",
     .Options = {"freq", "cable", "vf", "min", "allowance", "half-wave", "self", "mutual", "loss", "lossless", "sweep",
                 "impedances"},
     .Run = AnalyzeCommand,
     .Help =
     "Usage: orvet-duna-cli analyze [DESIGN...] [--freq MHZ] [--cable N:NAME] [--loss N:DB100M]\n"
     "       [--lossless] [--sweep F1:F2:N] [OPTIONS]\n"
     "The window's \"Анализ фидерной системы\": every element (each row whose\n"
     "magnitude is not 0) fed through its own line, the row's Z0 and its present\n"
     "length plus the wavelengths the cut list adds, the lines joined at one\n"
     "junction. Prints per element the design and the actual current (voltage in\n"
     "voltage mode), the errors against the first element in dB and degrees, the\n"
     "drive impedance and the share of the input power (\"returns power\" when\n"
     "negative); per line its cable, length and loss, in dB and as a share of its\n"
     "input power (for the line of an element that returns power: of the power\n"
     "into the junction, no figure in dB, \"element returns power\"); the junction\n"
     "impedance, its SWR on 50 ohms, both L-networks that match it, and the sweep.\n"
     "  --freq, --cable, --vf, --min, --allowance, --half-wave  as for cutlist\n"
     "  --self N:R,X, --mutual I-J:R,X   as for drive\n"
     "  --loss [N:]DB100M  the line's loss in dB per 100 m at the frequency (it\n"
     "                     grows with the square root of frequency); default: the\n"
     "                     cable's built-in figure (RG-213, RG-58, РК 50-7-11,\n"
     "                     RG-8X, LMR-400, Ленточная 450 Ом); other cables need it\n"
     "  --lossless         every line without loss (--loss still wins for a row)\n"
     "  --sweep F1:F2:N    the sweep in MHz and its points (default f0 -3 % to\n"
     "                     +3 %, 61 points); the element impedances come from the\n"
     "                     design's layout at each frequency when the drive\n"
     "                     impedances are the layout's, else from the measurement\n"
     "                     files they were read from when these cover the sweep,\n"
     "                     else they stay at f0's; the output says which, and why\n"
     "                     a source could not serve\n"
     "  --impedances nec   the self and mutual impedances at f0 by the NEC-2\n"
     "                     engine from the design's layout (see 'nec --help'),\n"
     "                     in place of the design's; --self, --mutual still win\n"
     "CSV prints the tables one after the other with a blank line between.\n"},
    {.Name = "directions",
     .Listed = "  directions  the relay states of a switchable array: one set of lines, each direction\n",
     .Options = {"permutation", "freq", "cable", "vf", "min", "allowance", "half-wave", "self", "mutual", "loss",
                 "lossless"},
     .Run = DirectionsCommand,
     .Help =
     "Usage: orvet-duna-cli directions [DESIGN...] [--permutation E1,E2,...]...\n"
     "       [ANALYZE OPTIONS] [OPTIONS]\n"
     "The analysis window's \"Направления\": a switchable array keeps one set of\n"
     "cut lines and a relay box connects line k to the element that plays role k\n"
     "in the direction chosen. For each direction of the preset that placed the\n"
     "layout (pair and three in line: 2, four-square: 4; the table's currents are\n"
     "taken as the design's chosen direction), or for each --permutation given,\n"
     "the same lines are analysed as 'analyze' does with the elements handed\n"
     "round. Per row: which line goes to which element (line>element, by row),\n"
     "the design's beam (its compass bearing, degrees clockwise from north), gain\n"
     "over one element alone and front-to-back, the same with real cables (the\n"
     "gain on the power into the junction), the worst amplitude (dB) and phase\n"
     "(degrees) error of the elements against the design, the junction impedance\n"
     "and its SWR on 50 ohms. inf: a front-to-back at a null; empty: no layout.\n"
     "  --permutation E1,E2,...  line 1 (the first element row) goes to element\n"
     "                           row E1, line 2 to E2, ...; give it once per\n"
     "                           relay state, instead of the preset's directions\n"
     "  --freq, --cable, --vf, --min, --allowance, --half-wave, --self, --mutual,\n"
     "  --loss, --lossless       as for analyze\n"},
    {.Name = "geometry",
     .Listed = "  geometry    the self and mutual impedances of an array's layout\n",
     // --length is the element's here, as --element-length.
     .Options = {"freq", "kind", "length", "element-length", "radius", "element", "format", "separator"},
     .RunOwn = GeometryCommand,
     .Help =
     "Usage: orvet-duna-cli geometry --freq MHZ [--kind monopole|dipole] [--element-length DEG]\n"
     "       [--radius MM] --element N:X,Y[,RLOSS] ... [--format text|csv|json] [--separator .|,]\n"
     "The impedance matrix (ohms) of thin parallel elements by the induced-EMF\n"
     "method: monopoles over perfect ground or dipoles side by side in free space.\n"
     "  --freq MHZ              the frequency in MHz\n"
     "  --kind monopole|dipole  default monopole\n"
     "  --element-length DEG    the element's electrical length, default 90\n"
     "                          (monopole), 180 (dipole); here --length DEG says\n"
     "                          the same (in pattern --length is a line's)\n"
     "  --radius MM             wire radius, default 10; matters off 90/180 degrees\n"
     "  --element N:X,Y[,RLOSS] element N (1-4, all from 1 up) at X, Y metres, with\n"
     "                          RLOSS ohms of ground loss (default 0); under\n"
     "                          '--separator ,' the fields are apart by ';'\n"},
    {.Name = "pattern",
     .Listed = "  pattern     the azimuth pattern of a design's layout and its figures\n",
     // --length stays the line's (N:L); the element's is --element-length.
     .Options = {"elevation", "step", "freq", "kind", "element", "element-length", "radius", "ground",
                 "elevation-cut"},
     .Run = PatternCommand,
     .Help =
     "Usage: orvet-duna-cli pattern [DESIGN...] [LAYOUT OPTIONS] [--elevation DEG] [--step DEG]\n"
     "       [--ground average|poor|good|sea|perfect|EPS,SIG] [--elevation-cut] [OPTIONS]\n"
     "The azimuth pattern of the design's array layout driven by its table (the\n"
     "currents, or the voltages through the design's impedance matrix of every\n"
     "layout element 1..N, row k element k: a row at voltage 0 is a shorted\n"
     "element and needs its impedances too), then the pattern in dB below its\n"
     "maximum. The figures, one row a set of currents:\n"
     "the gain over one element alone at the same elevation (gain_db), the power\n"
     "it is referred to (power_into), front-to-back, front-to-rear (inf at a\n"
     "null), the compass bearing of the maximum (clockwise from north, +y) and\n"
     "the -3 dB beamwidth (the half-power arc around the maximum, up to 360;\n"
     "none when the pattern never falls to\n"
     "half power). Row 'design': the table's currents, the gain on the power into\n"
     "the elements. Row 'real_cables', when the design gives the feed system what\n"
     "it needs (the element impedances, the cut list; see 'analyze --help'): the\n"
     "currents the cut lines joined at one junction deliver, the gain on the\n"
     "power into the junction, so the lines' loss lowers it.\n"
     "  --elevation DEG  default the design's (0)\n"
     "  --step DEG       step of the table (in bearing; in elevation with\n"
     "                   --elevation-cut), default 5\n"
     "Over real ground (ground-mounted monopoles; dipoles are refused): the\n"
     "currents stay those over perfect ground, the field is taken over the\n"
     "ground. One row instead: the ground, the takeoff elevation of the maximum\n"
     "over the whole upper hemisphere, its bearing, the gain there in dBi (over\n"
     "an isotropic radiator on the power into the elements), the elevations\n"
     "either side where the cut at that bearing is 3 dB down (none below the\n"
     "takeoff when the beam lies on the horizon), F/B and the -3 dB beamwidth\n"
     "in azimuth at the takeoff elevation.\n"
     "  --ground G       perfect, poor (eps 5, sigma 0.001 S/m), average (13,\n"
     "                   0.005), good (20, 0.0303), sea (81, 5) or EPS,SIG typed\n"
     "                   (EPS;SIG under '--separator ,'); default the design's\n"
     "  --elevation-cut  then the gain in dBi at the beam's bearing from the\n"
     "                   horizon up to 90, every --step degrees\n"
     "Layout options (over the design's layout; they make one for a design\n"
     "without):\n"
     "  --freq MHZ              the design frequency (the cut list's)\n"
     "  --kind monopole|dipole  the elements' kind; a new kind brings its\n"
     "                          resonant length, 90 or 180\n"
     "  --element-length DEG    the element's electrical length (geometry's\n"
     "                          --length DEG; here --length N:L is row N's line)\n"
     "  --radius MM             wire radius\n"
     "  --element N:X,Y[,RLOSS] as for geometry: metres; any of them replaces the\n"
     "                          design's elements, all from 1 up\n"
     "CSV: the figures, a blank line, the pattern. JSON: the design's figures at\n"
     "the top, the real cables' under 'real_cables' (null without); beside each\n"
     "bearing its azimuth (from +x, counter-clockwise). Over ground in JSON the\n"
     "cut under 'elevation_cut'.\n"},
    {.Name = "nec-deck",
     .Listed = "  nec-deck    the NEC-2 deck the nec command would run\n",
     .Options = {"deck", "feed", "freq", "sweep", "radius"},
     .Run = NecDeckCommand,
     .Help =
     "Usage: orvet-duna-cli nec-deck [DESIGN] [--deck FILE --feed N:TAG,SEG ...] [--freq MHZ]\n"
     "       [--sweep F1:F2:N] [--radius MM]\n"
     "The deck 'nec' hands to nec2c, options as there: the kept cards, then for\n"
     "each frequency one run per feed (that feed at 1 V, the others at 1e-06 V).\n"},
    {.Name = "nec",
     .Listed = "  nec         the element impedance matrix by the NEC-2 engine (nec2c)\n",
     .Options = {"deck", "feed", "freq", "sweep", "radius"},
     .Run = NecCommand,
     .Help =
     "Usage: orvet-duna-cli nec [DESIGN] [--deck FILE --feed N:TAG,SEG ...] [--freq MHZ]\n"
     "       [--sweep F1:F2:N] [--radius MM] [OPTIONS]\n"
     "The self and mutual impedances of the elements (ohms, referred to each\n"
     "feed) by the NEC-2 engine nec2c, run as a separate process (Debian package\n"
     "nec2c): every feed excited in turn, Z = V I^-1 from the feed currents, made\n"
     "symmetric as the mean of Z_ij and Z_ji. Without --deck the design's array\n"
     "layout: each element a straight wire of the layout's length and radius\n"
     "(monopoles over perfect ground, fed at the base; dipoles in free space, fed\n"
     "in the middle), at least 21 segments, sized at the design's frequency; the\n"
     "layout's ground-loss resistances are added to the diagonal.\n"
     "  --deck FILE       a NEC-2 deck (cards CM CE GW GA GH GM GR GS GX GE GN LD\n"
     "                    TL NT EX FR RP EN, fixed columns or free fields): its\n"
     "                    geometry, ground and loads are kept, its EX, FR, RP\n"
     "                    and XQ cards replaced; its voltage sources (EX 0) are\n"
     "                    the feeds in order unless --feed names them\n"
     "  --feed N:TAG,SEG  element N's feed: the wire's tag and the segment within\n"
     "                    it (tag 0: the absolute segment); give 1 to N\n"
     "  --freq MHZ        the frequency (default the design's)\n"
     "  --sweep F1:F2:N   N frequencies from F1 to F2, one run\n"
     "  --radius MM       the layout's wire radius instead of the design's\n"
     "One row per frequency and pair (freq_mhz, i, j, R, X). JSON: 'source'\n"
     "(layout or deck), 'feeds' (element, tag, segment) and 'matrix'. Without\n"
     "nec2c, a deck nec2c refuses (its message and the card), a feed naming no\n"
     "segment, a crash, a run over 120 s or output that does not read: one line\n"
     "on stderr, exit status 2.\n"},
};

} // namespace

// Answers whether this command accepts an option, named without its dashes. The command's own
// Options are checked first, and the shared design options after them, but only when ReadsDesign()
// is true. Traced: on pattern, "length" is not among its Options, so it can be accepted only
// through the design list. On geometry, "length" is in its own Options, so it is accepted whatever
// ReadsDesign() returns.
bool TCommand::Takes(const QString& option) const
{
    // The comparison is exact and case-sensitive, so "Range" and "--range" do not match "range".
    // Every name in these lists is plain ASCII, so reading the char string as Latin-1 gives the
    // same characters it is written with.
    for (const char* name : Options)
        if (option == QLatin1String(name))
            return true;
    // A name found in both lists, such as "format" for touchstone, has already returned true in
    // the loop above, so this second loop only matters for names missing from Options. When
    // ReadsDesign() is false, a design option such as "row" is refused even though
    // DesignOptionNames holds it.
    if (ReadsDesign())
        for (const char* name : DesignOptionNames())
            if (option == QLatin1String(name))
                return true;
    // Reached for any name in neither list, an empty string or a misspelt option included. The
    // caller gets false and decides on its own how to report the option.
    return false;
}

// Tells whether an option name is one that takes no value. The answer is the same whatever the
// command: it does not check that a command accepts the option, which is Takes's work. So
// "lossless" counts as a switch even though only solve, analyze and directions list it.
bool IsSwitch(const QString& option)
{
    // Exactly three names qualify: half-wave (listed by cutlist, analyze and directions), lossless
    // (solve, analyze, directions) and elevation-cut (pattern). Every other name, known or
    // unknown, gives false. For IsSwitch to report a new option without a value as a switch, its
    // name has to be added here as well as to the Options of its commands.
    return option == QLatin1String("half-wave") || option == QLatin1String("lossless") ||
           option == QLatin1String("elevation-cut");
}

// Returns a reference to the table itself, in the order written above, not a copy. Nothing changes
// the vector after it is built, so its entries keep fixed addresses for the program's life. Table
// is a namespace-scope object built during static initialization, so it is filled for calls made
// once main has started. Its order of construction relative to static objects in other files is
// not fixed by the language.
const std::vector<TCommand>& Commands() { return Table; }

// Finds the entry whose Name equals the given name exactly and case-sensitively. It returns a
// pointer into Table, valid as long as Table lives, or nullptr when no entry matches. For example
// "solve" yields the fifth entry, while "Solve", "--solve" or an empty name yield nullptr. Every
// caller has to check the result before it dereferences it.
const TCommand* FindCommand(const QString& name)
{
    // The scan runs in table order and stops at the first match, so with duplicate names the
    // earlier entry would always win. With fourteen entries a linear search costs little.
    for (const TCommand& c : Table)
        if (name == QLatin1String(c.Name))
            return &c;
    // Unknown names end here. Nothing is printed, so reporting an unknown command is left to the
    // caller.
    return nullptr;
}

// Lists the option names that Takes adds to a command's own when that command's ReadsDesign() is
// true, again without dashes. The same reference comes back on every call.
const std::vector<const char*>& DesignOptionNames()
{
    // A function-local static is built on the first call, and the language makes that
    // initialization thread-safe. So, unlike Table, it is ready even when first reached from
    // another file's static initializer. Three names overlap other lists: "format" and "separator"
    // are also in the Options of touchstone and geometry. "length" is also in geometry's Options,
    // where, as the table notes, it means the element's length rather than a row's line.
    static const std::vector<const char*> names = {"row",    "mode",      "length",  "uncheck",
                                                   "format", "separator", "designs", "z-from"};
    // Returned by reference, so each caller iterates the one vector rather than a fresh copy, and
    // the char pointers it holds point at string literals that live for the whole program.
    return names;
}

} // namespace Duna::Cli
