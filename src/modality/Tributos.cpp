// Tax payments without bar code: the INSS payment code looked up on six
// sheets, the Unibanco GPS code and document type, and the FGTS boxes.
#include <array>
#include <iterator>

#include "ModalidadeFolha.h"
#include "U_Titulo_Pagar_Detalhe_Modalidade.h"
#include "db/Database.h"
#include "framework/Manipuladores.h"
#include "framework/PesquisaCampo.h"
#include "framework/U_PesquisaGlobal.h"
#include "framework/U_RotinasBD.h"
#include "ui/Dialogs.h"
#include "ui/EventGuard.h"
#include "ui/FieldText.h"

namespace kavri {
namespace {

// The search window's query for the INSS code: the code and up to 250 characters of the
// description, filtered with LIKE against :WordSearch.
constexpr const char* kSqlParametrosInss = R"(select codigo as "Código", substr(descricao, 1, 250) as "Descrição"
  from kavri_rh.parametro_pagamento_inss
 where descricao like :WordSearch)";
// The strict exit's exact lookup. CodigoPagamentoExit reads its first column as the key and its
// second as the description, so the select order must stay.
constexpr std::string_view kSqlParametroInss = R"(select id_parametro_pagamento_inss, descricao
  from kavri_rh.parametro_pagamento_inss
 where codigo = :codigo)";

const QString kCodigoNaoLocalizado = QStringLiteral("Atenção! \rCódigo de Pagamento não localizado!");
// The longest format an exercise caption asks for, DDMMAAAA.
constexpr int kDigitosExercicio = 8;
// %1 is filled with kDigitosExercicio, so the warning names the same limit that ConfereExercicio
// checks.
const QString kExercicioLongo =
    QStringLiteral("Atenção! O Exercício informado tem mais de %1 dígitos. Verifique!").arg(kDigitosExercicio);

// Adds a PAGAMENTO_FGTS box to a sheet and returns it; the box stores "1" when ticked and "0" when
// not. The Folha is made first because it gives the sheet its rows when it has none, so the layout
// exists before the cast. The box goes in before the layout's last item rather than at the end.
ui::DBCheckBox* Fgts(QWidget* folha, const char* nome, ui::DataSource* dados) {
    Folha f(folha, dados);  // the sheet's rows, made when it has none
    auto* c = new ui::DBCheckBox(folha);
    c->setObjectName(QString::fromLatin1(nome));
    c->setText(QStringLiteral("Pagamento de FGTS"));
    c->SetDataSource(dados);
    c->SetDataField(QStringLiteral("PAGAMENTO_FGTS"));
    c->SetValues(QStringLiteral("1"), QStringLiteral("0"));
    auto* colunas = qobject_cast<QVBoxLayout*>(folha->layout());
    colunas->insertWidget(colunas->count() - 1, c);
    return c;
}

}  // namespace

void TF_Titulo_Pagar_Detalhe_Modalidade::MontaTributos() {
    const auto folha = [this](const char* nome) { return findChild<QWidget*>(QString::fromLatin1(nome)); };
    // The newer pages' tax sheets: reference and exercise, each with its label.
    const std::array<const char*, 5> referencias[] = {
        {"tabBanrisulTributo", "lblBanrisulTributoNumeroReferencia", "edtBanrisulTributoNumeroReferencia",
         "LblExercicioBanrisul", "edtExercicioBanrisul"},
        {"tabSofisaTributo", "lblSofisaTributoNumeroReferencia", "edtSofisaTributoNumeroReferencia", "LblExercicioSofisa",
         "edtExercicioSofisa"},
        {"TbSTributoSicoob", "LblNumeroReferenciaSicoob", "DBEdit189", "LblExercicioSicoob", "DBEditExercicioSicoob"}};
    // Parallel to referencias by index: entry i names the contributor group of sheet i, so both
    // arrays must keep the same order and length.
    const char* contribuintes[] = {"rgBanrisulTributoTipoContribuinte", "rgSofisaTributoTipoContribuinte",
                                   "rgTipoContribuinteSicoob"};
    for (std::size_t i = 0; i < std::size(referencias); ++i) {
        const auto& [nomeFolha, rotuloReferencia, referencia, rotuloExercicio, exercicio] = referencias[i];
        Folha f(folha(nomeFolha), DS_Titulo_Modalidade);
        f.Linha();
        // Captions and stored values pair by position, so CPF stores "1" and CNPJ stores "2"; no
        // caption stores "5".
        f.Grupo(QString::fromLatin1(contribuintes[i]), QStringLiteral("Tipo Contribuinte"), "TIPO_CONTRIBUINTE",
                {QStringLiteral("CNPJ"), QStringLiteral("CPF"), QStringLiteral("NIT / PIS / PASEP"), QStringLiteral("CEI"),
                 QStringLiteral("NB"), QStringLiteral("Nº do Título"), QStringLiteral("DEBCAD"),
                 QStringLiteral("REFERÊNCIA")},
                {"2", "1", "3", "4", "6", "7", "8", "9"});
        f.Linha();
        f.Rotulo(QString::fromLatin1(rotuloExercicio), QStringLiteral("Exercício"));
        f.Edit(QString::fromLatin1(exercicio), QString(), "EXERCICIO", 80);
        f.Linha();
        f.Rotulo(QString::fromLatin1(rotuloReferencia), QStringLiteral("Nº Referência (Tributo)"));
        f.Edit(QString::fromLatin1(referencia), QString(), "NUMERO_REFERENCIA_TRIBUTO", 160);
    }
    // One INSS code row: the member pointers to fill with the widgets made, their object names,
    // whether the exit checks the code strictly, and an optional separate label.
    struct Codigo {
        QWidget* folha;
        ui::DBEdit** edit;
        const char* nomeEdit;
        QToolButton** botao;
        const char* nomeBotao;
        ui::DBText** descricao;
        const char* nomeDescricao;
        bool estrito;
        const char* rotulo = nullptr;
    };
// N(DBEdit11) expands to &DBEdit11, "DBEdit11", so each widget's object name is exactly its
// member's name.
#define N(m) &m, #m
    // Six sheets share the CODIGO_PARAMETRO_PAG_INSS column. Only the first, on TabSheet1, is not
    // strict; it gets the longer caption and no label of its own.
    const Codigo codigos[] = {
        {TabSheet1, N(DBEdit11), N(SpeedButton9), N(DBText4), false},
        {folha("TabTributoItau"), N(dbtCodigoPagamentoItau), N(psqCodigoPagamentoItau), N(lblCodigoPagamentoItau), true},
        {folha("TabTributoBradesco"), N(dbtCodigoPagamentoBradesco), N(psqCodigoPagamentoBradesco), N(DBText22), true},
        {folha("TbSTributoSicoob"), N(Edt_CodigoPagamentoSicoob), N(SpBCodigoPagamentoSicoob), N(DBText25), true,
         "LblCodigoPagamentoSicoob"},
        {folha("tabSofisaTributo"), N(edtSofisaTributoCodPagamento), N(btnSofisaTributoCodPagamento),
         N(ettSofisaTributoCodPagamento), true, "lblSofisaTributoCodPagamento"},
        {folha("tabBanrisulTributo"), N(edtBanrisulTributoCodPagamento), N(btnBanrisulTributoCodPagamento),
         N(ettBanrisulTributoCodPagamento), true, "lblBanrisulTributoCodPagamento"},
    };
    for (const Codigo& c : codigos) {
        Folha f(c.folha, DS_Titulo_Modalidade);
        f.Linha();
        const QString rotulo = c.estrito ? QStringLiteral("Código Pagamento") : QStringLiteral("Código Pagamento INSS");
        // With a label, the caption goes on the label and the edit gets none; without one, the
        // edit carries the caption.
        if (c.rotulo) f.Rotulo(QString::fromLatin1(c.rotulo), rotulo);
        ui::DBEdit* edit = *c.edit =
            f.Edit(QString::fromLatin1(c.nomeEdit), c.rotulo ? QString() : rotulo, "CODIGO_PARAMETRO_PAG_INSS", 60);
        QToolButton* botao = *c.botao = f.Botao(QString::fromLatin1(c.nomeBotao), kDicaPesquisaBanco);
        *c.descricao = f.Texto(QString::fromLatin1(c.nomeDescricao), "DESCRICAO_PARAMETRO_PAG_INSS");
        const bool estrito = c.estrito;
        edit->OnExit = [this, estrito] { CodigoPagamentoExit(estrito); };
        auto* pesquisa = new TPesquisaCampo(edit, botao, PesquisaGlobal(kSqlParametrosInss, 1, true));
        // Strict rows open the search by F3 only while their button is enabled and shown; the
        // non-strict row's search has no such condition.
        if (estrito) pesquisa->CondicaoF3 = [botao] { return botao->isEnabled() && !botao->isHidden(); };
    }
#undef N

    // The GPS list is built at creation, after the controls: each click reads it then.
    Folha unb(folha("TabTributoUnb"), DS_Titulo_Modalidade);
    unb.Linha();
    dbeCodReceitaUnb = unb.Edit(QStringLiteral("dbeCodReceitaUnb"), QStringLiteral("Código Receita (Tributo)"),
                                "CODIGO_RECEITA_TRIBUTO", 60);
    psqCodPagGPSUnb = unb.Botao(QStringLiteral("psqCodPagGPSUnb"), kDicaPesquisaBanco);
    dbeTipoDocUnb = unb.Edit(QStringLiteral("dbeTipoDocUnb"), QStringLiteral("Tipo Documento"), "TIPO_DOCUMENTO", 30);
    psqTipoDocUnb = unb.Botao(QStringLiteral("psqTipoDocUnb"), kDicaPesquisaBanco);
    // Both Unibanco edits open the same SQL_TipoDocUnb query and differ only in the result column
    // they return: 1 for the revenue code and 3 for the document type.
    for (auto [edit, botao, coluna] : {std::tuple{dbeCodReceitaUnb, psqCodPagGPSUnb, 1},
                                       std::tuple{dbeTipoDocUnb, psqTipoDocUnb, 3}}) {
        // coluna = coluna makes a plain copy because a C++17 lambda cannot capture a structured
        // binding itself; b = botao below does the same.
        auto* pesquisa = new TPesquisaCampo(edit, botao, [this, coluna = coluna] {
            // F_PesquisaGlobal is shared, so its result column and word-search mode are set again
            // on every open rather than once.
            F_PesquisaGlobal->ResultField = coluna;
            F_PesquisaGlobal->WordSearch = false;
            return db::Value(db::ToText(F_PesquisaGlobal->Open(SQL_TipoDocUnb)));
        });
        pesquisa->ExecutaSaida = false;
        pesquisa->CondicaoF3 = [b = botao] { return !b->isHidden(); };
    }

    CkBPgtoFGTSSicoob = Fgts(folha("TbSContasTributosComCodigoBarrasSicoob"), "CkBPgtoFGTSSicoob", DS_Titulo_Modalidade);
    cxDBCheckBox1 = Fgts(folha("tabSofisaContasTributosComCodigoBarras"), "cxDBCheckBox1", DS_Titulo_Modalidade);
    cxDBCheckBox2 = Fgts(folha("tabBanrisulContasTributosComCodigoBarras"), "cxDBCheckBox2", DS_Titulo_Modalidade);
    // On the slip sheet, beside the bar code: kind "11" opens that sheet whether the box is ticked or not, and
    // ticking it brings the tax sheet with the FGTS panel. Unticked the Real box keeps the toolkit's false, which
    // the number column takes as 0.
    ckPagFGTSReal = Fgts(edtCodBarReal->parentWidget(), "ckPagFGTSReal", DS_Titulo_Modalidade);
    ckPagFGTSBB = Fgts(edtCodBarBB->parentWidget(), "ckPagFGTSBB", DS_Titulo_Modalidade);
    // All five boxes run the same handler. clicked fires on the clerk's click, not when the row's
    // stored value changes the box.
    for (ui::DBCheckBox* c : {CkBPgtoFGTSSicoob, cxDBCheckBox1, cxDBCheckBox2, ckPagFGTSReal, ckPagFGTSBB})
        ui::connectGuarded(c, &QAbstractButton::clicked, this, [this] { CkBPgtoFGTSSicoobPropertiesChange(); });
}

// Runs when a code edit is left. A null or zero code returns at once and leaves the key and
// description as they are. The non-strict path makes two lookups, each in its own IgnoreErrors
// call, so a failing description lookup still lets the key lookup run; the strict path reads both
// from one query.
void TF_Titulo_Pagar_Detalhe_Modalidade::CodigoPagamentoExit(bool estrito) {
    const db::Field& codigo = Campo("CODIGO_PARAMETRO_PAG_INSS");
    if (codigo.IsNull() || codigo.AsInteger() == 0) return;
    db::Field& id = Campo("ID_PARAMETRO_PAGAMENTO_INSS");
    db::Field& descricao = Campo("DESCRICAO_PARAMETRO_PAG_INSS");
    db::Database& banco = *MainTable->RequireDatabase();
    if (!estrito) {
        // A code that does not exist empties the description and leaves the stored key as it was.
        banco.IgnoreErrors([&] {
            descricao.SetAsString(db::ToText(BuscaValor("kavri_rh.parametro_pagamento_inss", "descricao", "codigo", "",
                                                        codigo.AsValue())));
        });
        banco.IgnoreErrors([&] {
            const std::string chave = db::ToText(BuscaValor("kavri_rh.parametro_pagamento_inss",
                                                            "id_parametro_pagamento_inss", "codigo", "", codigo.AsValue()));
            if (chave.empty()) return;
            id.SetAsString(chave);
        });
        return;
    }
    banco.IgnoreErrors([&] {
        db::Query q{kDataBase};
        q.Name = "Q_ParametroPagamentoInss";
        q.SQL().SetText(kSqlParametroInss);
        q.ParamByName("codigo").SetAsInteger(codigo.AsInteger());
        q.Open();
        if (!q.IsEmpty()) {
            id.SetValue(q.FieldAt(0).AsValue());
            descricao.SetAsString(q.FieldAt(1).AsString());
            return;
        }
        // Not found: the clerk is told, and the key and description are both cleared, so no key of
        // an earlier code stays with the new code.
        ui::dialogs().message(ui::MessageKind::Error, kCodigoNaoLocalizado);
        id.Clear();
        descricao.Clear();
    });
}

void TF_Titulo_Pagar_Detalhe_Modalidade::CkBPgtoFGTSSicoobPropertiesChange() {
    if (!Editando()) return;
    // Only a new row with FGTS ticked gets contributor type 2, which is the CNPJ value of the
    // contributor groups. Editing a stored row keeps its type, and unticking never resets it. The
    // page is reconfigured in both cases.
    if (Inserindo() && Campo("PAGAMENTO_FGTS").AsString() == "1") Campo("TIPO_CONTRIBUINTE").SetAsInteger(2);
    ConfiguraTelaModalidade();
}

// Runs first in Grava. Takes the stored EXERCICIO, then looks at every edit bound to that column
// anywhere in the window and keeps the last visible one for focus.
void TF_Titulo_Pagar_Detalhe_Modalidade::ConfereExercicio() {
    QString exercicio = ui::toQ(Campo("EXERCICIO").AsString());
    ui::DBEdit* mostrado = nullptr;
    for (ui::DBEdit* e : findChildren<ui::DBEdit*>()) {
        if (e->DataLink()->DataField() != QLatin1String("EXERCICIO")) continue;
        if (e->isVisible()) mostrado = e;
        // The focused edit writes its text only in the save's exit step, after this check.
        if (e == focusWidget()) exercicio = e->text();
    }
    // Counted after trimming: "31122024" (8 characters) passes, "311220241" (9) warns, and an
    // empty value passes.
    if (exercicio.trimmed().size() <= kDigitosExercicio) return;
    // Focus goes to the shown edit before the warning, so the clerk lands on the field to correct;
    // with no edit shown, focus stays where it was.
    if (mostrado) mostrado->setFocus();
    MostraEPara(ui::MessageKind::Warning, kExercicioLongo);
}

}  // namespace kavri
