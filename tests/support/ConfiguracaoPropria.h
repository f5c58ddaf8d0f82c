#pragma once
// The settings folders of a test process: HOME and the XDG folders point
// into a folder of its own, gone when the process ends, so that what Qt and
// the library remember or read (the file dialogs' last folder and history,
// the library's dda.conf) is never the user's, nor another test run's. Made
// before QApplication and the first QSettings, which fix their paths once.
#include "PastaArquivos.h"

namespace kavri::test {

class ConfiguracaoPropria {
public:
    ConfiguracaoPropria();

private:
    PastaArquivos pasta_;
};

}  // namespace kavri::test
