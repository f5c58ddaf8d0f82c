// The paying bank of the top panel, the payee bank of the credit pages and the Citibank branch.
#include <memory>

#include "U_Titulo_Pagar_Detalhe_Modalidade.h"
#include "banks/U_Banco.h"
#include "db/Database.h"
#include "framework/Manipuladores.h"
#include "framework/PesquisaCampo.h"
#include "framework/U_PesquisaGlobal.h"
#include "framework/U_RotinasBD.h"
#include "ui/FieldText.h"

namespace kavri {
namespace {

constexpr const char* kSqlBancosRemessa = R"(select nome as "Nome", codigo_banco as "Código"
  from kavri_fin.banco
 where remessa_pagamento_eletronico is not null
   and nome like :WordSearch)";
constexpr const char* kSqlBancos = R"(select nome as "Nome", codigo_banco as "Código"
  from kavri_fin.banco
 where nome like :WordSearch)";
// The payee bank the row falls back to: the stored row's, the supplier's, one active account of its entity.
constexpr std::string_view kSqlBancoFavorecido = R"(
select coalesce(m.codigo_banco_fornecedor, f.codigo_banco, c.codigo_banco) as codigo_banco_fornecedor
  from kavri_fin.titulo_pagar t
  join kavri_mat.fornecedor f on f.codigo_fornecedor = t.codigo_fornecedor
  left join lateral (select cc.codigo_banco
                       from kavri_fin.conta_corrente_entidade cc
                      where cc.id_entidade = f.id_entidade
                        and cc.ativa = 1
                      order by cc.id_conta_corrente_entidade
                      limit 1) c on true
  left join kavri_fin.titulo_pagar_modalidade m on m.id_titulo_pagar_modalidade = cast(:ID_TITULO_PAGAR_MODALIDADE as numeric)
 where t.sequencial_titulo_pagar = cast(:SEQUENCIAL_TITULO_PAGAR as numeric))";
constexpr std::string_view kSqlFilial = R"(select "Filial" from (
/* SQL_FilialCitiBank */
) filiais where "Código" = :codigo_filial)";

const QString kBancoNaoLocalizado = QStringLiteral("Banco não Localizado! Por favor, verifique!");
const QString kBancoFornecedorNaoLocalizado = QStringLiteral("Banco do Fornecedor não Localizado! Por favor, verifique!");
const QString kBancoNaoEncontrado = QStringLiteral("Banco não encontrado. Verifique!");

db::Value NomeBanco(const db::Value& banco) {
    return BuscaValor("kavri_fin.banco", "nome", "codigo_banco", "", banco);
}

}  // namespace

void TF_Titulo_Pagar_Detalhe_Modalidade::ConectaBancos() {
    DBEdit2->OnExit = [this] { DBEdit2Exit(); };
    new TPesquisaCampo(DBEdit2, SpeedButton6, PesquisaGlobal(kSqlBancosRemessa, 2, true));

    const std::tuple<ui::DBEdit*, QToolButton*, SaidaBanco> membros[] = {
        {DBEdit19, SpeedButton2, SaidaBanco::Quieta},
        {DBEdit115, SpeedButton4, SaidaBanco::QuietaDDA},
        {DBEdit6, SpeedButton8, SaidaBanco::QuietaDefinido},
        {dbeCodBancoForn, psqBancoBB1, SaidaBanco::NomeCompensacao},
        {dbeCodBancoFornReal, psqBancoReal1, SaidaBanco::Nome},
        {dbeCodBancoFornUnb, psqBancoUnb1, SaidaBanco::Nome},
        {dbeCodBancoFornCtb, psqBancoCtb1, SaidaBanco::Nome},
        {dbeCodBancoFornItau, psqBancoItau1, SaidaBanco::Nome},
        {dbeCodBancoFornSantander, psqBancoSantander1, SaidaBanco::Nome},
        {dbeCodBancoFornBradesco, psqBancoBradesco, SaidaBanco::Aviso},
        {DBEdit156, SpeedButton29, SaidaBanco::Estrita},
        {edtBanrisulBancoFornecedor, btnBanrisulBancoFornecedor, SaidaBanco::Estrita},
        {edtSafraBancoFornecedor, btnSafraBancoFornecedor, SaidaBanco::Estrita},
        {edtSofisaBancoFornecedor, btnSofisaBancoFornecedor, SaidaBanco::Estrita}};
    for (const auto& [edit, botao, saida] : membros) {
        edit->OnExit = [this, edit = edit, saida = saida] { SaidaBancoFavorecido(edit, saida); };
        new TPesquisaCampo(edit, botao, PesquisaGlobal(kSqlBancos, 2, true));
    }
    // The DOC sheet's edit has no check of its own: a choice runs the credit sheet's, on the same column.
    auto* doc = new TPesquisaCampo(DBEdit26, SpeedButton3, PesquisaGlobal(kSqlBancos, 2, true));
    doc->Saida = [this] {
        if (!DBEdit19->text().isEmpty()) DBEdit19Exit();
    };

    dbeFilialCitiBank->OnExit = [this] { dbeFilialCitiBankExit(); };
    auto* filial = new TPesquisaCampo(dbeFilialCitiBank, psqFilialCitiBank, [this] {
        F_PesquisaGlobal->ResultField = 1;
        F_PesquisaGlobal->WordSearch = false;
        return F_PesquisaGlobal->Open(SQL_FilialCitiBank);
    });
    filial->ExecutaSaida = false;

    Liga(B_AtualizaCadForn, this, &TF_Titulo_Pagar_Detalhe_Modalidade::B_AtualizaCadFornClick);
    for (QToolButton* b : {SpeedButton7, SpeedButton5, SpeedButton11, SpeedButton31, SpeedButton36, SpeedButton35,
                           btnCadastraBancoSafra, cadBanco, SpeedButton15, SpeedButton17, SpeedButton19, SpeedButton21,
                           SpeedButton14, SpeedButton25})
        Liga(b, this, &TF_Titulo_Pagar_Detalhe_Modalidade::cadBancoClick);
}

void TF_Titulo_Pagar_Detalhe_Modalidade::cadBancoClick() {
    TF_Banco banco(this);
    ui::dialogs().execModal(banco);
}

void TF_Titulo_Pagar_Detalhe_Modalidade::DBEdit2Exit() {
    // Left as the window closes on a stored row: nothing to fill in any more.
    if (!Editando()) return;
    db::Field& banco = Campo("CODIGO_BANCO_MODALIDADE");
    // Saved with the paying bank its page was laid out for, the row is stored as the window shows it: the exit that
    // the save runs has no page to follow and fills in no payee bank the clerk did not see.
    if (gravando_ && db::SameValue(banco.AsValue(), paginaMostrada_.first)) return;
    const db::Value favorecidoAntes = Campo("CODIGO_BANCO_FORNECEDOR").AsValue();
    if (!banco.IsNull() && banco.AsFloat() != 0) {
        db::Query padrao{kDataBase};
        padrao.Name = "Q_BancoFavorecido";
        padrao.SQL().SetText(kSqlBancoFavorecido);
        padrao.ParamByName("SEQUENCIAL_TITULO_PAGAR").SetAsString(Campo("SEQUENCIAL_TITULO_PAGAR").AsString());
        padrao.ParamByName("ID_TITULO_PAGAR_MODALIDADE").SetAsString(Campo("ID_TITULO_PAGAR_MODALIDADE").AsString());
        padrao.Open();
        if (!padrao.IsEmpty()) {
            db::Field& favorecido = Campo("CODIGO_BANCO_FORNECEDOR");
            if (!favorecido.ReadOnly && (!Inserindo() || favorecido.IsNull()))
                favorecido.SetValue(padrao.FieldAt(0).AsValue());
            Campo("BANCO_CREDITO").SetAsString(ToText(NomeBanco(favorecido.AsValue())));
        }
        Campo("BANCO_MODALIDADE")
            .SetValue(BuscaValor("kavri_fin.banco", "nome", "codigo_banco", "remessa_pagamento_eletronico is not null",
                                 banco.AsValue()));
        leiaute_pagfor = QString::fromStdString(ToText(BuscaValor(
            "kavri_fin.banco", "leiaute_pagfor", "codigo_banco", "remessa_pagamento_eletronico is not null",
            banco.AsValue())));
        if (leiaute_pagfor.trimmed().isEmpty()) {
            EscondePaginas();
            MostraEPara(ui::MessageKind::Error, kBancoNaoLocalizado);
        }
    }
    // Left with the page's bank and layout and the payee bank as it was, the page has nothing to follow: laying it
    // out again would undo the choices made on it. A payee bank put back lays it out for that bank.
    const bool mesmaPagina =
        db::SameValue(banco.AsValue(), paginaMostrada_.first) && leiaute_pagfor == paginaMostrada_.second;
    if (mesmaPagina && db::SameValue(Campo("CODIGO_BANCO_FORNECEDOR").AsValue(), favorecidoAntes)) return;
    MostraTabBanco();
}

void TF_Titulo_Pagar_Detalhe_Modalidade::SaidaBancoFavorecido(ui::DBEdit* edit, SaidaBanco saida) {
    db::Field& banco = Campo("CODIGO_BANCO_FORNECEDOR");
    db::Field& nome = Campo("BANCO_CREDITO");
    const bool digitado = !banco.AsString().empty();
    switch (saida) {
    case SaidaBanco::Nome:
        nome.SetAsString(digitado ? ToText(NomeBanco(banco.AsValue())) : std::string());
        break;
    case SaidaBanco::NomeCompensacao:
        if (!digitado) break;
        nome.SetAsString(ToText(NomeBanco(banco.AsValue())));
        if (banco.AsInteger() == 1) Campo("CODIGO_COMPENSACAO").Clear();
        break;
    case SaidaBanco::Quieta:
    case SaidaBanco::QuietaDefinido:
    case SaidaBanco::QuietaDDA:
        if (saida == SaidaBanco::QuietaDefinido && (!digitado || banco.AsFloat() == 0)) break;
        MainTable->RequireDatabase()->IgnoreErrors([&] { nome.SetAsString(ToText(NomeBanco(banco.AsValue()))); });
        if (saida == SaidaBanco::QuietaDDA) Panel14->setVisible(digitado && banco.AsInteger() != 237);
        break;
    case SaidaBanco::Aviso:
        nome.SetAsString(digitado ? ToText(NomeBanco(banco.AsValue())) : std::string());
        if (digitado && nome.AsString().empty()) {
            ui::dialogs().message(ui::MessageKind::Error, kBancoNaoEncontrado);
            edit->setFocus();
        }
        break;
    case SaidaBanco::Estrita: {
        if (edit->text().trimmed().isEmpty()) break;
        const db::Value achado = NomeBanco(banco.AsValue());
        if (db::IsNull(achado)) {
            ui::dialogs().message(ui::MessageKind::Error, kBancoFornecedorNaoLocalizado);
            nome.Clear();
            ui::Abort();
        }
        nome.SetValue(achado);
        break;
    }
    }
}

void TF_Titulo_Pagar_Detalhe_Modalidade::NomeBancoFavorecido() {
    const db::Field& banco = Campo("CODIGO_BANCO_FORNECEDOR");
    db::Field& nome = Campo("BANCO_CREDITO");
    if (banco.AsString().empty()) nome.Clear();
    else nome.SetValue(NomeBanco(banco.AsValue()));
}

void TF_Titulo_Pagar_Detalhe_Modalidade::dbeFilialCitiBankExit() {
    if (!MainTable || !MainTable->Active() || Campo("CODIGO_FILIAL").IsNull()) {
        lblFilialCitiBank->clear();
        return;
    }
    db::Query filial{kDataBase};
    filial.Name = "Q_FilialCitiBank";
    std::string sql(kSqlFilial);
    sql.replace(sql.find("/* SQL_FilialCitiBank */"), std::string_view("/* SQL_FilialCitiBank */").size(),
                SQL_FilialCitiBank);
    filial.SQL().SetText(sql);
    filial.ParamByName("codigo_filial").SetAsString(Campo("CODIGO_FILIAL").AsString());
    filial.Open();
    lblFilialCitiBank->setText(filial.IsEmpty() ? QString() : QString::fromStdString(filial.FieldAt(0).AsString()));
}

}  // namespace kavri
