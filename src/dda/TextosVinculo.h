#pragma once
// The DDA window's messages: how one is shown, and the texts more than one of its files shows.
#include <QString>

#include "ui/Dialogs.h"

namespace kavri::dda {

inline constexpr const char* kJaAtualizado =
    "Não é possível alterar o título porque já foi atualizado! Por favor, desmarque a opção Atualizar e repita a "
    "operação!";
inline constexpr const char* kSemPermissaoSimilar =
    "Usuário não possui permissão para vincular títulos similares ao Documento DDA. Por favor, verifique  a "
    "parametrização nos Parametros Pagamento Eletrônico!";

inline void Mostra(ui::MessageKind tipo, const char* texto) { ui::dialogs().message(tipo, QString::fromUtf8(texto)); }

}  // namespace kavri::dda
