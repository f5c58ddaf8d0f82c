// Slip bar codes and typed lines on the thirteen slip pages: the code edit's
// checks and slicing by the bank's slip field layout, the slip-field grid and
// its write-back, the bar-code type edit and the slip payee bank.
#include "CodigoBarras.h"
#include "db/Database.h"
#include "U_Titulo_Pagar_Detalhe_Modalidade.h"
#include "framework/Manipuladores.h"
#include "framework/U_DigitoVerificador.h"
#include "framework/U_RotinasBD.h"
#include "ui/EventGuard.h"
#include "ui/FieldText.h"

namespace kavri {
namespace {

// One bar-code type and layout choice: for each piece, the column it fills, its 1-based start and
// its length, in ordem.
constexpr std::string_view kSqlLayout = R"(select nome_campo, posicao, tamanho
  from kavri_fin.v_config_boleto
 where id_tipo_codbar = :id_tipo_codbar
   and tipo = :tipo
 order by ordem)";
// One grid line per distinct description and column. coalesce lets a null type match 0, and
// min(ordem) keeps the layout order after grouping.
constexpr std::string_view kSqlCamposGrade = R"(select descricao, nome_campo
  from kavri_fin.v_config_boleto
 where coalesce(id_tipo_codbar, 0) = :id_tipo_codbar
   and tipo = :tipo
 group by descricao, nome_campo
 order by min(ordem))";
// The lowest id among the bank's types flagged as default.
constexpr std::string_view kSqlTipoPadrao = R"(select id_tipo_codbar
  from kavri_fin.tipo_codbar
 where codigo_banco = :codigo_banco
   and codigo_barra_padrao = 1
 order by id_tipo_codbar
 limit 1)";
const QString kInformeBanco = QStringLiteral("Informe o banco do fornecedor/pagamento para continuar!");
const QString kAdvertencia = QStringLiteral(".:: Advertência ::.");
const QString kTamanhoLinha = QStringLiteral("Atenção! Quantidade de dígitos da Linha Digitável Incorreta!");
const QString kLinhaIncorreta =
    QStringLiteral("Atenção! Linha Digitável Incorreta!\rDac´s da Linha Digitável não conferem!");
const QString kCodigoIncorreto =
    QStringLiteral("Atenção! Código de Barra Incorreto!\rDígito verificador do Código de Barras não confere!");
const QString kBancoNaoEncontrado = QStringLiteral("Banco não encontrado. Verifique!");


// A numeric column's value as the grid and the slicing write it: at most two decimals, the decimal comma.
QString TextoNumero(const db::Field& campo) {
    // A null number is written as "0". For example, 12.50 is written "12,5".
    return ui::DisplayText(campo.IsNull() ? db::Value(std::int64_t{0}) : campo.AsValue(), QStringLiteral("0.##"));
}

// The slice refuses a layout that names no column of the row or a value piece that is no number.
[[noreturn]] void LayoutInvalido(const std::string& campo) {
    // Does not return, so whatever the caller had left to do is skipped.
    MostraEPara(ui::MessageKind::Error,
                QStringLiteral("Atenção! Parametrização do boleto inválida no campo %1!").arg(ui::toQ(campo)));
}

}  // namespace

// A page with cnab240 of -1 matches either leiaute. A page with 0 or 1 matches only when
// leiaute_pagfor being "CNAB 240" agrees, which is how bank 237 picks between its two pages. The
// first match in registration order wins, and a closed table gives none.
const TF_Titulo_Pagar_Detalhe_Modalidade::PaginaBoleto* TF_Titulo_Pagar_Detalhe_Modalidade::PaginaAtual() const {
    if (!MainTable || !MainTable->Active()) return nullptr;
    const std::int64_t banco = Campo("CODIGO_BANCO_MODALIDADE").AsInteger();
    const int cnab240 = leiaute_pagfor == QLatin1String("CNAB 240") ? 1 : 0;
    for (const PaginaBoleto& p : paginasBoleto_)
        if (p.banco == banco && (p.cnab240 < 0 || p.cnab240 == cnab240)) return &p;
    return nullptr;
}

const TF_Titulo_Pagar_Detalhe_Modalidade::PaginaBoleto* TF_Titulo_Pagar_Detalhe_Modalidade::PaginaDe(
    const QWidget* favorecido) const {
    for (const PaginaBoleto& p : paginasBoleto_)
        if (p.favorecido == favorecido) return &p;
    return nullptr;
}

// Returns 0 when the bank has no default type.
double TF_Titulo_Pagar_Detalhe_Modalidade::TipoCodBarPadrao(double banco) {
    db::Query q{kDataBase};
    q.Name = "Q_TipoCodBarPadrao";
    q.SQL().SetText(kSqlTipoPadrao);
    q.ParamByName("codigo_banco").SetAsFloat(banco);
    q.Open();
    return q.IsEmpty() ? 0 : q.FieldAt(0).AsFloat();
}

// Reads the layout, checks every piece, clears the target columns, writes the pieces and reloads
// the grid. The layout's tipo is the radio group's index, where 1 means a typed line.
void TF_Titulo_Pagar_Detalhe_Modalidade::SetarCodBarraBoleto() {
    const PaginaBoleto* p = PaginaAtual();
    if (!p) return;
    const QString codigo = p->codigo->text();
    // "!" is treated like an empty code.
    if (codigo.isEmpty() || codigo == QLatin1String("!")) return;
    db::Query layout{kDataBase};
    layout.Name = "Q_LayoutBoleto";
    layout.SQL().SetText(kSqlLayout);
    layout.ParamByName("id_tipo_codbar").SetValue(Campo("ID_TIPO_CODBAR").AsValue());
    layout.ParamByName("tipo").SetAsInteger(p->layout->ItemIndex());
    layout.Open();
    struct Peca {
        std::string campo;
        QString texto;
    };
    std::vector<Peca> pecas;
    // fim is the last position any piece reaches. A piece at 20 with length 8 ends at 27.
    std::int64_t fim = 0;
    std::vector<std::pair<std::int64_t, std::int64_t>> posicoes;
    for (layout.First(); !layout.Eof(); layout.Next()) {
        const std::int64_t posicao = layout.FieldByName("POSICAO").AsInteger();
        const std::int64_t tamanho = layout.FieldByName("TAMANHO").AsInteger();
        fim = std::max(fim, posicao + tamanho - 1);
        posicoes.emplace_back(posicao, tamanho);
        pecas.push_back({layout.FieldByName("NOME_CAMPO").AsString(), QString()});
    }
    // Every row is checked before the first write, so a bad layout leaves the row as it was; the grid, which would
    // fail on the same row, is left empty.
    for (std::size_t i = 0; i < pecas.size() && fim <= codigo.size(); ++i) {
        pecas[i].texto = codigo.mid(posicoes[i].first - 1, posicoes[i].second);
        const bool valorDocumento = QString::fromStdString(pecas[i].campo).compare(QLatin1String("VALOR_DOCUMENTO"),
                                                                                   Qt::CaseInsensitive) == 0;
        if (!MainTable->FindField(pecas[i].campo) || (valorDocumento && !SoDigitos(pecas[i].texto))) {
            Q_Grid.Close();
            LayoutInvalido(pecas[i].campo);
        }
    }
    try {
        // For example, a layout reaching 44 and a code of 40 characters gives the message with 44
        // and 40.
        if (fim > codigo.size())
            MostraEPara(ui::MessageKind::Error,
                        QStringLiteral("Atenção! Quantidade de dígitos do Código de Barra é insuficiente para a "
                                       "parametrização desse banco!\rExistem campos parametrizados que vão até a "
                                       "posição %1 e o código de barras informado possui apenas %2 posições.")
                            .arg(fim)
                            .arg(codigo.size()));
        std::vector<std::pair<db::Field*, db::Value>> antes;
        for (const Peca& peca : pecas) {
            db::Field& f = MainTable->FieldByName(peca.campo);
            antes.emplace_back(&f, f.AsValue());
        }
        try {
            // All target columns are cleared first, so several pieces aimed at one column
            // concatenate: the first one sets it and the later ones append. Pieces "12" and "34"
            // in a text column give "1234". A numeric column appends to its formatted text.
            for (auto& [f, valor] : antes) f->Clear();
            for (const Peca& peca : pecas) {
                db::Field& f = MainTable->FieldByName(peca.campo);
                const bool valorDocumento = QString::fromStdString(peca.campo).compare(
                                                QLatin1String("VALOR_DOCUMENTO"), Qt::CaseInsensitive) == 0;
                // The first VALOR_DOCUMENTO piece is read as cents: "000000012345" becomes 123,45.
                if (f.IsNull() && valorDocumento) f.SetAsMoney(db::Money::FromCents(peca.texto.toLongLong()));
                else if (f.IsNull()) ui::SetFieldText(f, peca.texto);
                else if (db::IsNumber(f.DataType())) ui::SetFieldText(f, TextoNumero(f) + peca.texto);
                else ui::SetFieldText(f, ui::toQ(f.AsString()) + peca.texto);
            }
        } catch (...) {
            // A piece its column refuses: the row goes back to what it held.
            for (auto& [f, valor] : antes) f->SetValue(valor);
            throw;
        }
    } catch (...) {
        // Every failure after the checks reloads the grid, so it shows the row as it now stands.
        CarregaGridCamposBoleto();
        throw;
    }
    // Recorded so that FatiaCodigoPendente does not slice the same code again.
    codigoFatiado_ = codigo;
    CarregaGridCamposBoleto();
}

// Slices only while editing, on a page whose modalities include the row's payment modality, and
// only a non-blank code that differs from the last one sliced.
void TF_Titulo_Pagar_Detalhe_Modalidade::FatiaCodigoPendente() {
    const PaginaBoleto* p = PaginaAtual();
    if (!p || !Editando() || !p->modalidades.contains(ui::toQ(Campo("MODALIDADE_PAGAMENTO").AsString()))) return;
    const QString codigo = p->codigo->text();
    if (codigo.trimmed().isEmpty() || codigo == codigoFatiado_) return;
    SetarCodBarraBoleto();
}

void TF_Titulo_Pagar_Detalhe_Modalidade::CarregaGridCamposBoleto() {
    const PaginaBoleto* p = PaginaAtual();
    if (!p) return;
    const db::Field& tipo = Campo("ID_TIPO_CODBAR");
    if (tipo.IsNull()) return;
    db::Query campos{kDataBase};
    campos.Name = "Q_CamposBoleto";
    campos.SQL().SetText(kSqlCamposGrade);
    campos.ParamByName("id_tipo_codbar").SetValue(tipo.AsValue());
    campos.ParamByName("tipo").SetAsInteger(p->layout->ItemIndex());
    campos.Open();
    Q_Grid.Close();
    if (campos.IsEmpty()) return;
    std::string sql;
    std::vector<std::pair<std::string, std::string>> valores;
    int i = 0;
    for (campos.First(); !campos.Eof(); campos.Next(), ++i) {
        std::string linha = SQL_Boleto;
        for (const char* coluna : {"DESCRICAO_CAMPO", "VALOR_CAMPO", "NOME_CAMPO"}) {
            const std::string marcador = std::string("'/*") + coluna + "*/'";
            const std::string parametro = std::string(coluna) + "_" + std::to_string(i);
            linha.replace(linha.find(marcador), marcador.size(), "cast(:" + parametro + " as text)");
        }
        sql += (i ? "\nunion all\n" : "") + linha;
        const std::string nome = campos.FieldByName("NOME_CAMPO").AsString();
        const db::Field* campo = MainTable->FindField(nome);
        // A line naming no column of the row stops with the layout message, and Q_Grid is left
        // closed.
        if (!campo) LayoutInvalido(nome);
        const db::Field& f = *campo;
        QString valor = db::IsNumber(f.DataType()) ? TextoNumero(f) : ui::toQ(f.AsString());
        // An empty value is shown as a single blank. SetaValorCampoBoleto applies the same rule,
        // so an untouched line is not written back.
        if (valor.isEmpty()) valor = QStringLiteral(" ");
        valores.emplace_back("DESCRICAO_CAMPO_" + std::to_string(i), campos.FieldByName("DESCRICAO").AsString());
        valores.emplace_back("VALOR_CAMPO_" + std::to_string(i), ui::fromQ(valor));
        valores.emplace_back("NOME_CAMPO_" + std::to_string(i), nome);
    }
    Q_Grid.SQL().SetText(sql);
    for (const auto& [nome, valor] : valores) Q_Grid.ParamByName(nome).SetAsString(valor);
    // While the flag is set, the scroll handlers' calls to SetaValorCampoBoleto return at once, so
    // opening the grid writes nothing to the row. The flag is reset on failure too.
    gravandoGrade_ = true;
    try {
        Q_Grid.Open();
    } catch (...) {
        gravandoGrade_ = false;
        throw;
    }
    gravandoGrade_ = false;
}

// Posts a pending grid edit first, then writes either every line or only the current one. The
// loop's own moves fire BeforeScroll and AfterScroll, which call back here and return because of
// gravandoGrade_.
void TF_Titulo_Pagar_Detalhe_Modalidade::SetaValorCampoBoleto(bool todosCampos) {
    if (!Editando() || !Q_Grid.Active() || Q_Grid.IsEmpty() || gravandoGrade_) return;
    gravandoGrade_ = true;
    const auto grava = [this] {
        const std::string nome = Q_Grid.FieldByName("NOME_CAMPO").AsString();
        // A line without a column name is skipped.
        if (nome.empty()) return;
        db::Field& f = MainTable->FieldByName(nome);
        const QString valor = ui::toQ(Q_Grid.FieldByName("VALOR_CAMPO").AsString());
        // What the grid shows of the column unchanged (a blank for an empty text, 0 for an empty number) is not
        // written back.
        QString atual = db::IsNumber(f.DataType()) ? TextoNumero(f) : ui::toQ(f.AsString());
        if (atual.isEmpty()) atual = QStringLiteral(" ");
        if (valor != atual) ui::SetFieldText(f, valor);
    };
    try {
        if (Q_Grid.State() != db::DataSetState::Browse) Q_Grid.Post();
        if (todosCampos) {
            for (Q_Grid.First(); !Q_Grid.Eof(); Q_Grid.Next()) grava();
        } else {
            grava();
        }
    } catch (...) {
        gravandoGrade_ = false;
        throw;
    }
    gravandoGrade_ = false;
}

void TF_Titulo_Pagar_Detalhe_Modalidade::CodigoBoletoEnter(const PaginaBoleto& p) {
    QString codigo = p.codigo->text();
    // Only bank 745 trims the code, so there a code of blanks is never sliced.
    if (p.banco == 745) codigo = codigo.trimmed();
    if (!codigo.isEmpty() && codigo != QLatin1String("!")) SetarCodBarraBoleto();
}

// The length message is checked before the check-digit message for each kind of code. For bank 33
// the code is also stored in CODIGO_BARRA_BOLETO, with a typed line first converted to its bar
// code. Only a typed line is sliced on exit.
void TF_Titulo_Pagar_Detalhe_Modalidade::CodigoBoletoExit(const PaginaBoleto& p) {
    const QString codigo = p.codigo->text();
    // The focus goes to the payee bank: a return, not an abort, which would put it back here.
    if (p.nova && p.favorecido->text().trimmed().isEmpty() && !codigo.trimmed().isEmpty()) {
        ui::dialogs().message(ui::MessageKind::Warning, kInformeBanco, ui::MessageButtons::Ok, kAdvertencia);
        p.favorecido->setFocus();
        return;
    }
    const bool linha = p.layout->ItemIndex() == 1;
    if (p.modalidades.contains(ui::toQ(Campo("MODALIDADE_PAGAMENTO").AsString())) && !codigo.isEmpty()) {
        if (linha && codigo.size() > kTamanhoLinhaDigitavel) MostraEPara(ui::MessageKind::Error, kTamanhoLinha);
        if (linha && !ValidaLinhaDigitavel(codigo)) MostraEPara(ui::MessageKind::Error, kLinhaIncorreta);
        if (!linha && codigo.size() > kTamanhoCodigoBarras) MostraEPara(ui::MessageKind::Error, kTamanhoCodigo);
        if (!linha && !ValidaCodigoBarras(codigo)) MostraEPara(ui::MessageKind::Error, kCodigoIncorreto);
        if (p.banco == 33)
            ui::SetFieldText(Campo("CODIGO_BARRA_BOLETO"), linha ? LinhaDigitavelParaCodBarra(codigo) : codigo);
    }
    if (linha) CodigoBoletoEnter(p);
}

// Needs the supplier bank and sends the focus to the payee edit when it is null. Newer pages let a
// failing label query propagate; the others run it through IgnoreErrors. The grid is reloaded in
// both cases.
void TF_Titulo_Pagar_Detalhe_Modalidade::TipoCodBarExit(const PaginaBoleto& p) {
    const db::Field& banco = Campo("CODIGO_BANCO_FORNECEDOR");
    if (banco.IsNull()) {
        ui::dialogs().message(ui::MessageKind::Warning, kInformeBanco, ui::MessageButtons::Ok, kAdvertencia);
        p.favorecido->setFocus();
        return;
    }
    const auto rotulo = [&] {
        db::Query q{kDataBase};
        q.Name = "Q_TipoCodBar";
        q.SQL().SetText(
            "select descricao from kavri_fin.tipo_codbar where id_tipo_codbar = :id_tipo_codbar and codigo_banco = "
            ":codigo_banco");
        q.ParamByName("id_tipo_codbar").SetValue(Campo("ID_TIPO_CODBAR").AsValue());
        q.ParamByName("codigo_banco").SetValue(banco.AsValue());
        q.Open();
        p.rotuloTipo->setText(q.IsEmpty() ? QString() : ui::toQ(q.FieldAt(0).AsString()));
    };
    if (p.nova) rotulo();
    else MainTable->RequireDatabase()->IgnoreErrors(rotulo);
    CarregaGridCamposBoleto();
}

// edit must be one of the pages' payee edits, because PaginaDe gives null otherwise. The bank last
// handled is kept in NovoCodBanco. When the bank is unchanged and a type is set, only the label
// and grid are refreshed; otherwise the bank's default type may be applied. Moving from bank 1 to
// 341 looks up 341's default and stores 341.
void TF_Titulo_Pagar_Detalhe_Modalidade::SaidaBancoBoleto(ui::DBEdit* edit) {
    const PaginaBoleto* p = PaginaDe(edit);
    db::Field& banco = Campo("CODIGO_BANCO_FORNECEDOR");
    const auto nome = [&] {
        p->nomeFavorecido->setText(
            ui::toQ(db::ToText(BuscaValor("kavri_fin.banco", "nome", "codigo_banco", "", banco.AsValue()))));
    };
    if (p->nova) nome();
    else MainTable->RequireDatabase()->IgnoreErrors(nome);
    // Only the Bradesco CNAB 240 page flags a bank code that finds no name.
    if (p->banco == 237 && p->cnab240 == 1 && p->nomeFavorecido->text().isEmpty() && !banco.AsString().empty()) {
        ui::dialogs().message(ui::MessageKind::Error, kBancoNaoEncontrado);
        edit->setFocus();
    }
    // A null NovoCodBanco counts as the same bank only when the bank is null too.
    const bool mesmoBanco = db::IsNull(NovoCodBanco) ? banco.IsNull() : db::SameValue(banco.AsValue(), NovoCodBanco);
    const bool novoBanco = !edit->text().trimmed().isEmpty() && !mesmoBanco;
    if (!novoBanco && !Campo("ID_TIPO_CODBAR").AsString().empty()) {
        TipoCodBarExit(*p);
        return;
    }
    const double tipo = banco.IsNull() ? 0 : TipoCodBarPadrao(banco.AsFloat());
    NovoCodBanco = banco.AsValue();
    // Showing a stored row keeps a bar-code type of its own; an empty one, or any once the clerk picks a kind or a
    // bank, takes the bank's default.
    if (tipo > 0 && (!ExibindoGravada() || Campo("ID_TIPO_CODBAR").AsString().empty()))
        Campo("ID_TIPO_CODBAR").SetAsFloat(tipo);
    TipoCodBarExit(*p);
}

}  // namespace kavri
