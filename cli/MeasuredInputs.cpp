/*
 * Puts measured impedances into a copy of the options' design. Each --z-from reads a one-port
 * Touchstone file and writes its R and X into the named row, as texts in the design's separator.
 * --matrix reads a network whose port count must equal the number of driven elements, and merges
 * its impedances into the drive settings through a row-to-port map. The frequency is --freq when
 * given, otherwise the design's cut-list frequency. Every failure becomes an EUsage that names the
 * option.
 */
#include "MeasuredInputs.h"

#include "DesignSource.h"
#include "Quoting.h"
#include "RowOptions.h"

#include "drive/DriveImpedance.h"
#include "measure/MeasuredImpedance.h"
#include "touchstone/TouchstoneNetwork.h"

namespace Duna::Cli {

namespace {

// The frequency the files are read at, in MHz.
long double OperatingMhz(const TOptions& o, const char* option)
{
    // When --freq is present it wins, even if it is bad. It is parsed with the command line's
    // separator, while the cut-list frequency below is parsed with the design's own separator.
    if (o.Has("freq")) {
        const QString text = o.Last("freq");
        if (const auto mhz = Measure::FrequencyMhz(text, o.Separator))
            return *mhz;
        throw EUsage("--freq " + Quoted(text) + ": expected a frequency in MHz above 0");
    }
    const QString text = o.Design.CutListSettings.Frequency;
    if (const auto mhz = Measure::FrequencyMhz(text, o.Design.Separator))
        return *mhz;
    throw EUsage(std::string(option) + " needs the operating frequency: the design's cut-list frequency " +
                 Quoted(text) + " is not one");
}

// The network in the file at path, at mhz; ports: the count it must have
// (0: up to Measure::MostPorts).
Measure::TMeasured Measured(const QString& path, long double mhz, const char* option, int ports)
{
    // This label names the file in every message below, including the reader's and
    // Measure::ImpedanceAt's own texts.
    const QString shown = QString::fromStdString("touchstone file " + Quoted(path));
    const Touchstone::TReadOutcome read = Touchstone::ReadFile(path);
    if (!read.Ok())
        throw EUsage(std::string(option) + ": " + Touchstone::EnglishMessage(read, shown).toStdString());
    const int n = read.Network->Ports;
    // A row takes only a one-port. For --matrix the ports must match the element count exactly,
    // since port k is element k.
    if (ports == 1 && n != 1)
        throw EUsage(std::string(option) + ": " + shown.toStdString() + " has " + std::to_string(n) +
                     " ports; a row's R and X come from a one-port (.s1p)");
    if (ports > 1 && n != ports)
        throw EUsage(std::string(option) + ": " + shown.toStdString() + " has " + std::to_string(n) +
                     " ports but the design has " + std::to_string(ports) + " elements (port k is element k)");
    const Measure::TMeasured z = Measure::ImpedanceAt(*read.Network, mhz, shown);
    if (!z.Ok)
        throw EUsage(std::string(option) + ": " + z.English.toStdString());
    return z;
}

} // namespace

TOptions WithMeasuredInputs(const TOptions& given)
{
    // With neither option present, no copy is made and nothing is read.
    if (!given.Has("z-from") && !given.Has("matrix"))
        return given;
    TOptions o = given;
    Design::TDesign& d = o.Design;
    for (const QString& v : o.All("z-from")) {
        const TRowOption zFrom = ParseRowOption(RowForms::ZFrom, v, o.Separator);
        const int row = zFrom.Row;
        const QString& path = zFrom.Value;
        // The frequency is resolved inside the loop, so a design without a usable frequency fails
        // only when --z-from is actually given.
        const long double mhz = OperatingMhz(o, "--z-from");
        const Measure::TMeasured z = Measured(path, mhz, "--z-from", 1);
        // The measured value becomes the same kind of R and X text a user would type, in the
        // design's separator, so the rest of the design reads it like typed values.
        const Drive::TImpedanceTexts texts = Measure::ImpedanceTexts(z.Z[0], d.Separator);
        d.Rows[static_cast<size_t>(row)].R = texts.R;
        d.Rows[static_cast<size_t>(row)].X = texts.X;
    }
    if (o.Has("matrix")) {
        const QString path = o.Last("matrix");
        const std::vector<Drive::TElementTexts> elements = Drive::ElementsOf(d);
        const int count = static_cast<int>(elements.size());
        if (count < 2)
            throw EUsage("--matrix needs at least two elements (rows whose magnitude is not 0)");
        const Measure::TMeasured z = Measured(path, OperatingMhz(o, "--matrix"), "--matrix", count);
        // The map is value-initialised, so rows that are not elements keep 0. For example, if
        // ElementsOf returns rows 1, 3 and 4, then map[1]=1, map[3]=2 and map[4]=3, and row 2
        // stays 0.
        Measure::TPortOfRow map{};
        for (int k = 0; k < count; ++k)
            map[static_cast<size_t>(elements[static_cast<size_t>(k)].Row)] = k + 1;
        d.DriveSettings = Measure::WithMatrix(d.DriveSettings, z.Z, z.Ports, map, d.Separator);
    }
    return o;
}

} // namespace Duna::Cli
