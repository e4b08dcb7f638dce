// The errors a command reports as the fault of its input: a bad option or
// design (EUsage), a text that is not a number, an arithmetic fault of the
// input's values. Each is told in one line and the tool goes on or exits 2;
// anything else is a fault of the program and is not caught here.
#pragma once

#include "DesignSource.h"

#include "numbers/NumberText.h"
#include "XMat.h"

#include <string>

namespace Duna::Cli {

// Runs body; an input error's text goes to report. True when body ran through.
template <class Body, class Report>
bool CatchInputErrors(Body&& body, Report&& report)
{
    try {
        body();
        return true;
    } catch (const EUsage& e) {
        report(std::string(e.what()));
    } catch (const Platform::EConvertError& e) {
        report(std::string(e.what()));
    } catch (const XMat::EMathError& e) {
        report(std::string(e.what()));
    }
    return false;
}

} // namespace Duna::Cli
