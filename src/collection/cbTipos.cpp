/*
 * Fills message patterns by putting each argument, as text, in place of the next %s or %d; the
 * initializer-list form forwards to the span form.
 */
#include "cbTipos.h"

std::string FormatarMensagem(std::string_view modelo, std::initializer_list<std::string_view> args)
{
    return FormatarMensagem(modelo, std::span<const std::string_view>(args.begin(), args.size()));
}

std::string FormatarMensagem(std::string_view modelo, std::span<const std::string_view> args)
{
    std::string out;
    auto arg = args.begin();
    for (std::size_t i = 0; i < modelo.size(); ++i) {
        // A '%' not followed by s or d, or one left when the arguments run out, is copied as is:
        // "%s e %s" with one argument gives "X e %s".
        if (modelo[i] == '%' && i + 1 < modelo.size() && (modelo[i + 1] == 's' || modelo[i + 1] == 'd')
            && arg != args.end()) {
            out += *arg++;
            ++i;
        } else {
            out += modelo[i];
        }
    }
    return out;
}
