#include "ConfiguracaoPropria.h"

#include <stdlib.h>

namespace kavri::test {

ConfiguracaoPropria::ConfiguracaoPropria() {
    const std::filesystem::path& casa = pasta_.Caminho();
    const std::pair<const char*, std::filesystem::path> pastas[] = {{"HOME", casa},
                                                                    {"XDG_CONFIG_HOME", casa / ".config"},
                                                                    {"XDG_DATA_HOME", casa / ".local/share"},
                                                                    {"XDG_STATE_HOME", casa / ".local/state"},
                                                                    {"XDG_CACHE_HOME", casa / ".cache"}};
    for (const auto& [variavel, pasta] : pastas) ::setenv(variavel, pasta.c_str(), 1);
}

}  // namespace kavri::test
