#pragma once
// The settings folders of a test process: HOME and the XDG folders point
// into a folder of its own, gone when the process ends, so that what Qt and
// the library remember or read (the file dialogs' last folder and history,
// the library's dda.conf) is never the user's, nor another test run's, and
// what Qt keeps at run time is not left in the shared temporary folder. Made
// before QApplication and the first QSettings, which fix their paths once.
#include <filesystem>

#include "PastaArquivos.h"

namespace kavri::test {

class ConfiguracaoPropria {
public:
    ConfiguracaoPropria();
    ~ConfiguracaoPropria();
    ConfiguracaoPropria(const ConfiguracaoPropria&) = delete;
    ConfiguracaoPropria& operator=(const ConfiguracaoPropria&) = delete;

    // The running process's own folder; throws when no main made one.
    static const std::filesystem::path& Pasta();

private:
    PastaArquivos pasta_;
};

}  // namespace kavri::test
