#include "U_GerarParcelasContasPagar.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "U_Titulo_Pagar.h"
#include "U_Titulo_Pagar_Detalhe.h"
#include "db/Database.h"
#include "db/DatabaseError.h"
#include "framework/Manipuladores.h"
#include "framework/U_PesquisaGlobal2.h"
#include "framework/U_RotinasBD.h"
#include "ui/Dialogs.h"
#include "ui/FieldText.h"
#include "ui/Formats.h"

namespace kavri {

namespace {
const QString kDigiteQuantidade = QStringLiteral("Digite a quantidade de parcelas !");
const QString kSemPermissao = QStringLiteral("Usuário sem permissão para esta operação.");

constexpr std::string_view kSqlDiaFixo = "select to_char(kavri.add_months(cast(:data as timestamp), :parcela), 'DD/MM/YYYY') data";

constexpr std::string_view kSqlRestoNota = R"(/*PRG#6123*/
select n.valor_total - (select coalesce(sum(x.valor), 0) from kavri_fin.titulo_pagar x
                         where x.sequencial_nota_entrada = n.sequencial_nota_entrada) resto
  from kavri_fin.titulo_pagar t
  join kavri_mat.nota_entrada n on n.sequencial_nota_entrada = t.sequencial_nota_entrada
 where t.sequencial_titulo_pagar = :origem)";

constexpr std::string_view kSqlExiste = R"(/*PRG#6123*/
select count(*) quantidade
  from kavri_fin.titulo_pagar t, kavri_fin.titulo_pagar o
 where o.sequencial_titulo_pagar = :origem
   and t.numero_titulo = :numero
   and t.codigo_empresa = o.codigo_empresa
   and t.sequencial_especie_titulo is not distinct from o.sequencial_especie_titulo
   and t.codigo_fornecedor is not distinct from o.codigo_fornecedor)";

constexpr std::string_view kSqlInsere = R"(/*PRG #6123*/
insert into kavri_fin.titulo_pagar
      (sequencial_titulo_pagar, numero_titulo, data_vencimento_original, data_vencimento, valor, origem,
       data_emissao, codigo_empresa_local, codigo_usuario, usuario_criacao,
       codigo_empenho, codigo_fornecedor, multa, mora_diaria, desconto, tipo_desconto, data_desconto,
       sequencial_especie_titulo, abatimento, despesas, codigo_empresa, codigo_indice, numero_titulo_banco,
       codigo_objeto_custo, codigo_banco, desconto_diario, sequencial_nota_entrada, juros_multa, juros_mora,
       id_contrato, valor_juros, observacao, modalidade_pagamento, campo_livre, codigo_agencia_fornecedor,
       digito_agencia_fornecedor, codigo_banco_fornecedor, conta_corrente_fornecedor, digito_conta_fornecedor,
       tipo_documento, finalidade_doc, tipo_conta, instrucao, carteira, fator_vencimento, digito_codigo_barra,
       nosso_numero)
select :novo, :numero, cast(:vencimento as timestamp), cast(:vencimento as timestamp), :valor, :origem_nova,
       coalesce(cast(:emissao as timestamp), o.data_emissao), coalesce(cast(:local as integer), o.codigo_empresa_local),
       :codigo_usuario, session_user,
       o.codigo_empenho, o.codigo_fornecedor, o.multa, o.mora_diaria, o.desconto, o.tipo_desconto, o.data_desconto,
       o.sequencial_especie_titulo, o.abatimento, o.despesas, o.codigo_empresa, o.codigo_indice, o.numero_titulo_banco,
       o.codigo_objeto_custo, o.codigo_banco, o.desconto_diario, o.sequencial_nota_entrada, o.juros_multa, o.juros_mora,
       o.id_contrato, o.valor_juros, o.observacao, o.modalidade_pagamento, o.campo_livre, o.codigo_agencia_fornecedor,
       o.digito_agencia_fornecedor, o.codigo_banco_fornecedor, o.conta_corrente_fornecedor, o.digito_conta_fornecedor,
       o.tipo_documento, o.finalidade_doc, o.tipo_conta, o.instrucao, o.carteira, o.fator_vencimento,
       o.digito_codigo_barra, o.nosso_numero
  from kavri_fin.titulo_pagar o
 where o.sequencial_titulo_pagar = :origem)";

// The origin's cost rows in key order: the whole difference to the
// instalment's value lands on the last of them, always the same row.
constexpr std::string_view kSqlCopiaCusto = R"(insert into kavri_fin.custo_titulo_pagar
      (id_custo_titulo_pagar, sequencial_titulo_pagar, codigo_objeto_custo, codigo_empenho, origem, id_historico, valor)
select nextval('kavri_fin.sq_custo_titulo_pagar'), :novo, c.codigo_objeto_custo, c.codigo_empenho, c.origem,
       c.id_historico, case when c.linha = c.linhas then c.valor + (:valor - c.soma) else c.valor end
  from (select x.*, row_number() over (order by x.id_custo_titulo_pagar) linha, count(*) over () linhas,
               sum(x.valor) over () soma
          from kavri_fin.custo_titulo_pagar x
         where x.sequencial_titulo_pagar = :origem) c
 where not exists (select 1 from kavri_fin.custo_titulo_pagar y where y.sequencial_titulo_pagar = :novo)
 order by c.linha)";

constexpr std::string_view kSqlEmpresas = R"(/*PRG#6123*/
select e.codigo_empresa "Código Empresa", e.razao_social "Razão Social"
  from kavri_fis.empresa e
 where e.codigo_empresa in (select p.codigo_empresa from kavri.empresas_permitidas p))";

QString ValorTexto(db::Money v) { return ui::FormatDecimal(QStringLiteral("##,###,##0.00"), v.ToString()); }

db::Date ParaDb(const QDate& d) { return db::Date::FromYmd(d.year(), d.month(), d.day()); }
}  // namespace

NumeroParcelas NumeroParcelas::De(const QString& numero) {
    NumeroParcelas r;
    QString busca = numero;
    busca.replace(QLatin1Char('/'), QLatin1Char('-'));
    const qsizetype primeiro = busca.indexOf(QLatin1Char('-'));
    QString parte;
    if (primeiro < 0) {
        parte = numero;
    } else {
        r.prefixo = numero.left(primeiro);
        const qsizetype segundo = busca.indexOf(QLatin1Char('-'), primeiro + 1);
        if (segundo < 0 || segundo == primeiro + 1)
            parte = numero.mid(primeiro + 1);
        else
            parte = numero.mid(primeiro + 1, segundo - primeiro - 1);
        if (segundo >= 0) r.sufixo = numero.mid(segundo + 1, 100);
    }
    parte = parte.trimmed();
    if (parte.isEmpty()) parte = QStringLiteral("1");
    bool inteiro = false;
    const int n = parte.toInt(&inteiro);
    r.primeira = inteiro ? n + 1 : 1;
    return r;
}

QString NumeroParcelas::Numero(int n) const {
    QString s = prefixo + QLatin1Char('-') + QString::number(primeira + n);
    if (!sufixo.isEmpty()) s += QLatin1Char('/') + sufixo;
    return s;
}

TF_GerarParcelasContasPagar::TF_GerarParcelasContasPagar(TF_Titulo_Pagar_Detalhe* detalhe)
    : TF_Single_Form(detalhe), detalhe_(detalhe) {
    setObjectName(QStringLiteral("F_GerarParcelasContasPagar"));
    setWindowTitle(QStringLiteral("Gerar Parcelas Contas Pagar"));
    B_OK = AdicionaBotao(QStringLiteral("B_OK"), QStringLiteral("&OK"), QStringLiteral("Grava e fecha a tela"));
    MontaControles();
    Liga(B_OK, this, &TF_GerarParcelasContasPagar::B_OKClick);
    Liga(B_Local, this, &TF_GerarParcelasContasPagar::B_LocalClick);
    connect(AdrockRadioGroup1, &ui::CustomRadioGroup::itemChosen, this,
            ui::guard(this, [this] { AdrockRadioGroup1Click(); }));
    connect(cxRadioGroup1, &ui::CustomRadioGroup::itemChosen, this, ui::guard(this, [this] { cxRadioGroup1Click(); }));
    detalhe->b_parcela->setToolTip(QStringLiteral("Gera as parcelas do Título"));
    Liga(detalhe->b_parcela, this, &TF_GerarParcelasContasPagar::b_parcelaClick);
    connect(Edit1, &QLineEdit::editingFinished, this, ui::guard(this, [this] { Edit1Exit(); }));
    connect(EditEmpresaLocal, &QLineEdit::editingFinished, this, ui::guard(this, [this] { EditEmpresaLocalExit(); }));
    OnShow = [this] { FormShow(); };
    OnKeyDown = [this](QKeyEvent* key) {
        if (key->key() != Qt::Key_F3 || focusWidget() != EditEmpresaLocal) return false;
        B_LocalClick();
        return true;
    };
    FormCreate();
}

void TF_GerarParcelasContasPagar::MontaControles() {
    auto* layout = new QVBoxLayout(Panel_Client);
    auto* campos = new QFormLayout;
    Edit1 = new QLineEdit(Panel_Client);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    campos->addRow(QStringLiteral("Parcelas"), Edit1);
    Label4 = new QLabel(QStringLiteral("Valor Parcela"), Panel_Client);
    Label7 = new QLabel(Panel_Client);
    Label7->setObjectName(QStringLiteral("Label7"));
    campos->addRow(Label4, Label7);
    Label5 = new QLabel(QStringLiteral("Valor Total Parcela"), Panel_Client);
    Label8 = new QLabel(Panel_Client);
    Label6 = new QLabel(QStringLiteral("Valor Contrato"), Panel_Client);
    DBText1 = new QLabel(Panel_Client);
    campos->addRow(Label5, Label8);
    campos->addRow(Label6, DBText1);
    layout->addLayout(campos);

    AdrockRadioGroup1 = new ui::RadioGroup(Panel_Client);
    AdrockRadioGroup1->setObjectName(QStringLiteral("AdrockRadioGroup1"));
    AdrockRadioGroup1->SetItems({QStringLiteral("Data Fixa"), QStringLiteral("Dia Fixo"), QStringLiteral("Projeção Dias")});
    layout->addWidget(AdrockRadioGroup1);
    auto* datas = new QHBoxLayout;
    cxDateEdit1 = new QLineEdit(Panel_Client);
    cxDateEdit1->setObjectName(QStringLiteral("cxDateEdit1"));
    cxDateEdit1->setInputMask(QStringLiteral("99/99/9999"));
    edtDiaFixo = new QLineEdit(Panel_Client);
    edtDiaFixo->setObjectName(QStringLiteral("edtDiaFixo"));
    edtDiaFixo->setValidator(new QIntValidator(1, 31, edtDiaFixo));
    Edit2 = new QLineEdit(QStringLiteral("30"), Panel_Client);
    Edit2->setObjectName(QStringLiteral("Edit2"));
    for (QWidget* w : {static_cast<QWidget*>(cxDateEdit1), static_cast<QWidget*>(edtDiaFixo), static_cast<QWidget*>(Edit2)})
        datas->addWidget(w);
    layout->addLayout(datas);

    cxRadioGroup1 = new ui::RadioGroup(Panel_Client);
    cxRadioGroup1->setObjectName(QStringLiteral("cxRadioGroup1"));
    cxRadioGroup1->SetItems({QStringLiteral("Manter  Origem"), QStringLiteral("Previsão")});
    layout->addWidget(cxRadioGroup1);
    Panel2 = new QFrame(Panel_Client);
    auto* painel = new QFormLayout(Panel2);
    auto* local = new QHBoxLayout;
    EditEmpresaLocal = new QLineEdit(Panel2);
    EditEmpresaLocal->setObjectName(QStringLiteral("EditEmpresaLocal"));
    B_Local = new QToolButton(Panel2);
    B_Local->setObjectName(QStringLiteral("B_Local"));
    B_Local->setText(QStringLiteral("..."));
    Label10 = new QLabel(Panel2);
    local->addWidget(EditEmpresaLocal);
    local->addWidget(B_Local);
    local->addWidget(Label10);
    painel->addRow(QStringLiteral("Local"), local);
    cxDateEdit2 = new QLineEdit(Panel2);
    cxDateEdit2->setObjectName(QStringLiteral("cxDateEdit2"));
    cxDateEdit2->setInputMask(QStringLiteral("99/99/9999"));
    painel->addRow(QStringLiteral("Emissão"), cxDateEdit2);
    layout->addWidget(Panel2);
    resize(420, 330);
}

void TF_GerarParcelasContasPagar::GravaTituloEditado() {
    db::Query& titulo = *detalhe_->MainTable;
    const bool editando = titulo.State() == db::DataSetState::Edit || titulo.State() == db::DataSetState::Insert;
    if (!detalhe_->AtivaOuDesativa || !titulo.FieldByName("DATA_BAIXA").IsNull() || !editando) return;
    detalhe_->Grava();
    titulo.Edit();
}

void TF_GerarParcelasContasPagar::b_parcelaClick() {
    TF_Titulo_Pagar_Detalhe& d = *detalhe_;
    db::Query& titulo = *d.MainTable;
    if (d.DBEdit7->text().trimmed().isEmpty()) {
        d.DBEdit4->setFocus();
        MostraEPara(ui::MessageKind::Error, QStringLiteral("Valor deve ser digitado !"));
    }
    d.GeraCustoTituloPagar();
    GravaTituloEditado();

    Edit1->setText(QStringLiteral("1"));
    Label7->setText(ValorTexto(titulo.FieldByName("VALOR").AsMoney()));
    const db::Field& vencimento = titulo.FieldByName("DATA_VENCIMENTO_ORIGINAL");
    cxDateEdit1->setText(vencimento.IsNull() ? QString()
                                             : ui::FormatDate(ui::toQDateTime(vencimento.AsDateTime()).date()));
    for (QWidget* w : {static_cast<QWidget*>(Label5), static_cast<QWidget*>(Label8), static_cast<QWidget*>(Label6),
                       static_cast<QWidget*>(DBText1)})
        w->hide();
    AdrockRadioGroup1->SetItemIndex(ProjecaoDias);
    AdrockRadioGroup1Click();
    ui::dialogs().execModal(*this);

    // The window moves to the last instalment stored, or stays on the title. A key the list
    // cannot show leaves the query empty, where an edit would start a new title: never edited.
    const db::Value origem = titulo.FieldByName("SEQUENCIAL_TITULO_PAGAR").AsValue();
    db::Value chave = v_new_sequencial != 0 ? db::Value(v_new_sequencial) : origem;
    const QString prefixo = NumeroParcelas::De(ui::toQ(titulo.FieldByName("NUMERO_TITULO").AsString())).prefixo;
    TF_Titulo_Pagar& lista = d.Lista();
    if (!lista.AbreNoTitulo(chave)) {
        chave = origem;
        if (!lista.AbreNoTitulo(chave))
            throw db::DatabaseError("Consulta " + lista.Q_TituloPagar.Name + ": registro não encontrado");
    }
    lista.Q_TituloPagar.Edit();
    d.Q_Custo_Titulo_Pagar.Close();
    d.Q_Custo_Titulo_Pagar.ParamByName("SEQUENCIAL_TITULO_PAGAR").SetValue(chave);
    d.Q_Custo_Titulo_Pagar.Open();
    d.PageControl1->setCurrentWidget(d.TabSheet1);
    if (d.DBDateEdit2->isEnabled()) d.DBDateEdit2->setFocus();
    d.gerou_parcela = 1;
    d.numero = prefixo;
}

void TF_GerarParcelasContasPagar::FormShow() {
    bool numero = false;
    const int n = Edit1->text().trimmed().toInt(&numero);
    if (numero) Edit1->setText(QString::number(n));
    v_new_sequencial = 0;
    cxRadioGroup1->SetItemIndex(0);
    Panel2->hide();
    // Instalments are new titles: the insert right is read as the dialog opens.
    Direitos = LeDireitosUsuario();
    B_OK->setEnabled(!Direitos.NO_Insert);
}

void TF_GerarParcelasContasPagar::Edit1Exit() {
    if (Edit1->text().trimmed().isEmpty()) {
        Edit1->setFocus();
        MostraEPara(ui::MessageKind::Error, kDigiteQuantidade);
    }
    Label4->show();
    Label7->show();
}

void TF_GerarParcelasContasPagar::AdrockRadioGroup1Click() {
    const int regra = AdrockRadioGroup1->ItemIndex();
    cxDateEdit1->setVisible(regra == DataFixa);
    edtDiaFixo->setVisible(regra == DiaFixo);
    Edit2->setVisible(regra == ProjecaoDias);
    if (regra == DataFixa) {
        const db::Field& v = detalhe_->MainTable->FieldByName("DATA_VENCIMENTO_ORIGINAL");
        cxDateEdit1->setText(v.IsNull() ? QString() : ui::FormatDate(ui::toQDateTime(v.AsDateTime()).date()));
    }
}

void TF_GerarParcelasContasPagar::cxRadioGroup1Click() {
    const bool mostra = Previsao();
    const bool estava = Panel2->isVisible();
    Panel2->setVisible(mostra);
    if (!mostra || estava) return;
    const db::Query& t = *detalhe_->MainTable;
    EditEmpresaLocal->setText(ui::toQ(t.FieldByName("CODIGO_EMPRESA_LOCAL").AsString()));
    const db::Field* nome = t.FindField("RAZAO_SOCIAL_LOCAL");
    Label10->setText(nome ? ui::toQ(nome->AsString()) : QString());
    const db::Field& emissao = t.FieldByName("DATA_EMISSAO");
    cxDateEdit2->setText(emissao.IsNull() ? QString() : ui::FormatDate(ui::toQDateTime(emissao.AsDateTime()).date()));
}

void TF_GerarParcelasContasPagar::B_LocalClick() {
    EditEmpresaLocal->setFocus();
    const db::Value v = F_PesquisaGlobal2->Open(std::string(kSqlEmpresas), 1, 2, 2, pgWordSearch);
    if (db::IsNull(v)) return;
    EditEmpresaLocal->setText(ui::toQ(db::ToText(v)));
    EditEmpresaLocalExit();
}

void TF_GerarParcelasContasPagar::EditEmpresaLocalExit() {
    if (EditEmpresaLocal->text().trimmed().isEmpty()) return;
    bool numero = false;
    const int empresa = EditEmpresaLocal->text().trimmed().toInt(&numero);
    if (!numero) {
        Label10->clear();
        return;
    }
    const db::Value nome = BuscaValor("kavri_fis.empresa", "razao_social", "codigo_empresa", "",
                                      db::Value(std::int64_t(empresa)));
    Label10->setText(ui::toQ(db::ToText(nome)));
}

QDate TF_GerarParcelasContasPagar::Vencimento(const QDate& inicio, const QDate& anterior, int parcela) const {
    switch (AdrockRadioGroup1->ItemIndex()) {
    case ProjecaoDias: {
        bool numero = false;
        const int dias = Edit2->text().trimmed().toInt(&numero);
        if (!numero) db::ThrowInvalidValue(ui::fromQ(Edit2->text()), db::FieldType::Integer);
        return anterior.addDays(dias);
    }
    case DiaFixo: {
        db::Query q(kDataBase);
        q.Name = "Q_DiaFixo";
        q.SQL().SetText(std::string(kSqlDiaFixo));
        q.ParamByName("data").SetAsDate(ParaDb(inicio));
        q.ParamByName("parcela").SetAsInteger(parcela);
        q.Open();
        return ui::ParseDate(ui::toQ(q.FieldByName("DATA").AsString()));
    }
    default: return inicio;
    }
}

void TF_GerarParcelasContasPagar::B_OKClick() {
    if (Direitos.NO_Insert) MostraEPara(ui::MessageKind::Warning, kSemPermissao);
    const QString texto = Edit1->text().trimmed();
    if (texto.isEmpty()) {
        Edit1->setFocus();
        MostraEPara(ui::MessageKind::Error, kDigiteQuantidade);
    }
    bool numero = false;
    const int quantidade = texto.toInt(&numero);
    if (!numero) db::ThrowInvalidValue(ui::fromQ(texto), db::FieldType::Integer);
    if (ui::dialogs().message(ui::MessageKind::Information, QStringLiteral("Confirma a criação das parcelas?"),
                              ui::MessageButtons::YesNo) != ui::Answer::Yes) {
        Edit1->setFocus();
        return;
    }
    GravaTituloEditado();
    db::Query& titulo = *detalhe_->MainTable;

    const QDate inicio = ui::ParseDate(cxDateEdit1->text());
    const NumeroParcelas numeroParcelas = NumeroParcelas::De(ui::toQ(titulo.FieldByName("NUMERO_TITULO").AsString()));
    QDate vencimento = inicio;
    for (int i = 1; i <= quantidade; ++i) {
        vencimento = Vencimento(inicio, vencimento, i);
        GeraParcela(i, quantidade, vencimento, numeroParcelas);
    }
    ui::dialogs().message(ui::MessageKind::Information, QStringLiteral("Parcelas geradas com sucesso !"));
    Edit1->setFocus();
}

void TF_GerarParcelasContasPagar::GeraParcela(int i, int quantidade, const QDate& vencimento,
                                              const NumeroParcelas& numero) {
    db::Query& titulo = *detalhe_->MainTable;
    const db::Value origem = titulo.FieldByName("SEQUENCIAL_TITULO_PAGAR").AsValue();
    const QString origemNova = Previsao() ? QStringLiteral("P") : ui::toQ(titulo.FieldByName("ORIGEM").AsString());
    try {
        detalhe_->Verifica_Rateio();
    } catch (...) {
        v_new_sequencial = 0;
        throw;
    }
    if (Previsao()) {
        if (EditEmpresaLocal->text().trimmed().isEmpty())
            MostraEPara(ui::MessageKind::Error, QStringLiteral("É necessário informar a Empresa Local!  "));
        if (!ui::ParseDate(cxDateEdit2->text()).isValid())
            MostraEPara(ui::MessageKind::Error, QStringLiteral("É necessário informar data de Emissão!  "));
    }
    const double novo = ProximoSequencial("kavri_fin.sq_titulo_pagar");

    db::Money valor = titulo.FieldByName("VALOR").AsMoney();
    if (origemNova != QLatin1String("P") && i == quantidade) {
        db::Query resto(kDataBase);
        resto.Name = "Q_RestoNota";
        resto.SQL().SetText(std::string(kSqlRestoNota));
        resto.ParamByName("origem").SetValue(origem);
        resto.Open();
        if (!resto.IsEmpty() && resto.FieldByName("RESTO").AsMoney() > db::Money()) {
            valor = resto.FieldByName("RESTO").AsMoney();
            Label7->setText(ValorTexto(valor));
        }
    }
    v_numero_titulo = numero.Numero(i - 1);

    db::Query existe(kDataBase);
    existe.Name = "Q_ExisteTitulo";
    existe.SQL().SetText(std::string(kSqlExiste));
    existe.ParamByName("origem").SetValue(origem);
    existe.ParamByName("numero").SetAsString(ui::fromQ(v_numero_titulo));
    existe.Open();
    if (existe.FieldByName("QUANTIDADE").AsInteger() > 0)
        MostraEPara(ui::MessageKind::Warning,
                    QStringLiteral("Operação não permitida! Já existe um título a pagar com este mesmo número, "
                                   "fornecedor, espécie e empresa!"));

    // The instalment and its cost copy are stored together or not at all.
    try {
        titulo.RequireDatabase()->RunAtomically([&] {
            db::Query insere(kDataBase);
            insere.Name = "Q_InsereParcela";
            insere.SQL().SetText(std::string(kSqlInsere));
            insere.ParamByName("novo").SetAsFloat(novo);
            insere.ParamByName("numero").SetAsString(ui::fromQ(v_numero_titulo));
            insere.ParamByName("vencimento").SetAsDate(ParaDb(vencimento));
            insere.ParamByName("valor").SetAsMoney(valor);
            insere.ParamByName("origem_nova").SetAsString(ui::fromQ(origemNova));
            const bool previsao = origemNova == QLatin1String("P") && Panel2->isVisible();
            if (previsao) {
                insere.ParamByName("emissao").SetAsDate(ParaDb(ui::ParseDate(cxDateEdit2->text())));
                insere.ParamByName("local").SetAsInteger(EditEmpresaLocal->text().trimmed().toInt());
            } else {
                insere.ParamByName("emissao").SetNull(db::FieldType::Date);
                insere.ParamByName("local").SetNull(db::FieldType::Integer);
            }
            insere.ParamByName("codigo_usuario").SetAsInteger(CodigoUsuarioBanco());
            insere.ParamByName("origem").SetValue(origem);
            insere.ExecSQL();
            v_new_sequencial = novo;
            CopiaCustoTituloPagar(db::ToFloat(db::Value(valor)), novo, db::ToFloat(origem));
        });
    } catch (...) {
        v_new_sequencial = 0;
        throw;
    }
}

void TF_GerarParcelasContasPagar::CopiaCustoTituloPagar(double valor, double novo, double origem) {
    db::Query copia(kDataBase);
    copia.Name = "Q_CopiaCusto";
    copia.SQL().SetText(std::string(kSqlCopiaCusto));
    copia.ParamByName("valor").SetAsMoney(db::Money::FromCents(std::llround(valor * 100)));
    copia.ParamByName("novo").SetAsFloat(novo);
    copia.ParamByName("origem").SetAsFloat(origem);
    copia.ExecSQL();
}

}  // namespace kavri
