// A network measured by a vector network analyser, as a Touchstone file
// (1.x or 2.0) holds it, and the outcome of reading one. The reader never
// throws: a bad file is a problem value with the line it stands on and its
// text in English (the command-line tool) and Russian (the window), so both
// show the same words.
#pragma once

#include <QByteArray>
#include <QString>

#include <complex>
#include <optional>
#include <vector>

namespace Duna::Touchstone {

using TComplexL = std::complex<long double>;

enum class TParameter { S, Y, Z };

struct TNetwork {
    int Ports = 0; // the caller refuses a count it cannot show
    TParameter Parameter = TParameter::S;
    // The reference resistance of each port, ohms.
    std::vector<long double> References;
    // Rising, in Hz.
    std::vector<long double> Frequencies;
    // One Ports x Ports matrix a frequency, row by row: S as it stands, Z in
    // ohms and Y in siemens (a 1.x file's normalised values made absolute).
    std::vector<std::vector<TComplexL>> Matrices;
};

enum class TProblem {
    None,
    Unreadable,           // the system could not open or read it
    Directory,
    TooLarge,             // over MaxFileBytes
    Empty,
    Binary,               // a control byte: not a text file
    BadVersion,
    BadOption,            // the option line holds a word it does not know
    UnsupportedParameter, // H or G parameters, mixed-mode data
    MissingOption,        // a 2.0 file without an option line
    BadKeyword,           // an unknown keyword, or a keyword's bad value
    MissingKeyword,
    NoPortCount,          // a 1.x file whose name does not end in .sNp
    TooManyPorts,         // more than MostPorts
    NotANumber,
    NotFinite,            // inf, nan, or beyond double's range, read or converted
    WrongCount,           // a row with too many or too few numbers
    NotRising,
    MixedSeparators,      // decimal commas and points in one file
    NoData,
    FrequencyCount,       // [Number of Frequencies] disagrees with the rows,
                          // or is more than the lines after it can hold
};

inline constexpr qint64 MaxFileBytes = 50LL * 1024 * 1024;

// A port is an element of the array, and the program has four of them at
// most: a file of more ports has no place anywhere in it.
inline constexpr int MostPorts = 4;

struct TReadOutcome {
    TProblem Problem = TProblem::None;
    int Line = 0;   // 1-based; 0 for the file as a whole
    int Column = 0; // 1-based, in bytes; 0 when the problem is not one field's
    QString English;
    QString Russian;
    std::optional<TNetwork> Network;

    bool Ok() const { return Problem == TProblem::None; }
};

// The file at path; its name's suffix (.s1p, .s2p, ...) gives a 1.x file's
// port count.
TReadOutcome ReadFile(const QString& path);
// The same from bytes already read; name stands for the file's name.
TReadOutcome ReadBytes(const QByteArray& bytes, const QString& name);

// The one-line message of a problem: "<shownName>, line 7: <problem>", or
// "<shownName>, line 7, column 12: <problem>" for one field's (a number),
// or without the line for the file as a whole; shownName is the file as
// the caller shows it (the command line quotes it).
QString EnglishMessage(const TReadOutcome& outcome, const QString& shownName);
QString RussianMessage(const TReadOutcome& outcome, const QString& shownName);

} // namespace Duna::Touchstone
