#include "U_IntegracaoDDA.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QMenu>
#include <QVBoxLayout>
#include <memory>

#include "CandidatosTitulo.h"
#include "ImportacaoDDA.h"
#include "TextosVinculo.h"
#include "db/DatabaseError.h"
#include "framework/Manipuladores.h"
#include "framework/U_RotinasBD.h"
#include "framework/U_RotinasInterface.h"
#include "payables/U_Titulo_Pagar.h"
#include "payables/U_Titulo_Pagar_Detalhe.h"
#include "payables/U_Titulo_Pagar_Detalhe_Regras.h"
#include "ui/EventGuard.h"

namespace kavri {
namespace {

constexpr const char* kSqlEmpresa = R"(SELECT empresa.codigo_empresa,
       '(' || to_char(empresa.codigo_empresa, '09') || ') ' || empresa.razao_social AS razao_social
  FROM kavri_fis.empresa
 WHERE empresa.codigo_empresa IN (SELECT x.codigo_empresa FROM kavri.empresas_permitidas x)
UNION ALL
SELECT 0, '( 00) TODAS'
ORDER BY razao_social)";

constexpr const char* kSqlParametros = R"(SELECT dda.id_parametro_eletronico_dda,
       dda.utiliza_dda,
       dda.tipo_banco,
       CASE dda.tipo_banco WHEN 'BR' THEN 'Bradesco' WHEN 'SA' THEN 'Santander' END AS descricao_tipo,
       dda.layout,
       dda.utiliza_similaridade,
       dda.margem_valor,
       dda.ocorrencia_desconto,
       dda.ocorrencia_acrescimo,
       (SELECT count(*) FROM kavri_fin.parametro_dda_usuario u
         WHERE u.id_parametro_eletronico_dda = dda.id_parametro_eletronico_dda
           AND upper(u.usuario) = upper(session_user)) AS permissao_similar_usuario
  FROM kavri_fin.parametro_eletronico_dda dda
 ORDER BY dda.id_parametro_eletronico_dda)";

// An item is listed once per payment modality of its title and per
// electronic-payment item of that modality. "All companies" (0) means the
// user's companies; items without a due date are always listed.
constexpr const char* kSqlIntegracao = R"(SELECT ii.id_importacao_dda_item,
       ii.id_importacao_dda,
       i.codigo_banco,
       ii.cnpj_fornecedor,
       ii.nome_fornecedor,
       ii.codigo_banco_fornecedor,
       nullif(concat(ii.agencia_fornecedor,
                     CASE WHEN ii.digito_agencia_fornecedor IS NOT NULL THEN '-' || ii.digito_agencia_fornecedor END),
              '') AS agencia_fornecedor,
       nullif(concat(ii.numero_conta_fornecedor::text,
                     CASE WHEN ii.digito_conta_fornecedor IS NOT NULL THEN '-' || ii.digito_conta_fornecedor END),
              '') AS conta_fornecedor,
       ii.numero_pagamento,
       ii.nosso_numero,
       ii.seu_numero,
       ii.data_vencimento,
       ii.data_emissao_doc,
       ii.valor_doc,
       ii.valor_desconto,
       ii.valor_acrescimo,
       ii.valor_pagamento,
       CASE ii.modalidade_pagamento
            WHEN '01' THEN 'Crédito em c/c'
            WHEN '02' THEN 'Cheque OP'
            WHEN '05' THEN 'Crédito em c/c Real time'
            WHEN '03' THEN 'DOC COMPE'
            WHEN '08' THEN 'TED'
            WHEN '30' THEN CASE WHEN i.codigo_banco = 237 AND :layout = 'CNAB240' THEN 'Liquidação de Títulos do Próprio Banco'
                                WHEN i.codigo_banco = 237 THEN 'Rastreamento de Titulos (DDA)'
                                WHEN i.codigo_banco = 33 THEN 'Liquidação de Títulos do Próprio Banco'
                                ELSE 'Rastreamento de Titulos (DDA)' END
            WHEN '31' THEN CASE WHEN i.codigo_banco = 237 AND :layout = 'CNAB240' THEN 'Pagamento de Títulos de Outros Bancos'
                                WHEN i.codigo_banco = 237 THEN 'Títulos Terceiros'
                                WHEN i.codigo_banco = 33 THEN 'Liquidação de títulos outros Bancos'
                                ELSE 'Títulos Terceiros' END
       END AS modalidade_pagamento,
       ii.data_efetivacao_pag,
       ii.moeda,
       ii.situacao_agendamento,
       ii.atualizado,
       t.sequencial_titulo_pagar AS chave_tit,
       t.numero_titulo AS numero_tit,
       t.data_emissao AS data_emissao_tit,
       t.data_vencimento AS data_vencimento_tit,
       t.codigo_fornecedor AS codigo_fornecedor_tit,
       f.razao_social AS razao_fornecedor_tit,
       t.valor AS valor_tit,
       pkg_titulo_pagar.valor_aberto(t.sequencial_titulo_pagar, kavri.sysdate()::date) AS valor_aberto_tit,
       m.codigo AS codigo_modelo_documento,
       ne.especie,
       ne.serie,
       ne.nota_entrada,
       ne.valor_total AS valor_total_nota,
       tm.descricao_modalidade AS modalidade_pagamento_tit,
       tm.valor AS valor_modalidade,
       a.sequencial_pagamento AS remessa,
       to_char(p.data, 'DD/MM/YYYY HH24:MI') AS data,
       CASE a.retorno WHEN 'O' THEN 'OK' WHEN 'R' THEN 'RECUSADO' END AS retorno,
       p.data_pagamento,
       ii.codigo_fornecedor,
       t.codigo_empresa AS codigo_empresa_titulo,
       t.codigo_empresa_local,
       ii.id_historico_ocorrencia,
       ii.data_vencimento AS data_vencimento_1
  FROM kavri_fin.importacao_dda i
  JOIN kavri_fin.importacao_dda_item ii ON ii.id_importacao_dda = i.id_importacao_dda
  LEFT JOIN kavri_fin.titulo_pagar t ON t.sequencial_titulo_pagar = ii.sequencial_titulo_pagar
  LEFT JOIN kavri_mat.fornecedor f ON f.codigo_fornecedor = t.codigo_fornecedor
  LEFT JOIN kavri_mat.nota_entrada ne ON ne.sequencial_nota_entrada = t.sequencial_nota_entrada
  LEFT JOIN kavri_fis.modelo_documento_efd m ON m.id_modelo_documento_efd = ne.id_modelo_documento_efd
  LEFT JOIN kavri_fin.titulo_pagar_modalidade tm ON tm.sequencial_titulo_pagar = t.sequencial_titulo_pagar
  LEFT JOIN kavri_fin.item_pagamento_eletronico a ON a.id_titulo_pagar_modalidade = tm.id_titulo_pagar_modalidade
  LEFT JOIN kavri_fin.pagamento_eletronico p ON p.sequencial_pagamento = a.sequencial_pagamento
 WHERE (i.codigo_empresa = :codigo_empresa::integer
        OR (:codigo_empresa::integer = 0
            AND i.codigo_empresa IN (SELECT x.codigo_empresa FROM kavri.empresas_permitidas x)))
   AND i.data_arquivo BETWEEN :data_inicial AND :data_final
   AND i.codigo_banco = :codigo_banco
   AND (ii.data_vencimento IS NULL
        OR ii.data_vencimento >= CASE WHEN coalesce(:vencidos::integer, 0) = 1 THEN ii.data_vencimento
                                      ELSE kavri.sysdate()::date END)
/* Clausula WHERE */
/* Clausula ORDER BY */)";

constexpr const char* kSqlAtualizaItem = R"(UPDATE kavri_fin.importacao_dda_item
   SET atualizado = :atualizado,
       sequencial_titulo_pagar = :chave_tit,
       id_historico_ocorrencia = :id_historico_ocorrencia
 WHERE id_importacao_dda_item = :OLD_id_importacao_dda_item)";

constexpr const char* kFormatoValor = "##,###,##0.00";
constexpr const char* kCamposValor[] = {"VALOR_DOC",        "VALOR_DESCONTO",   "VALOR_ACRESCIMO",  "VALOR_PAGAMENTO",
                                        "VALOR_TIT",        "VALOR_ABERTO_TIT", "VALOR_TOTAL_NOTA", "VALOR_MODALIDADE"};

constexpr const char* kTituloNaoIdentificado = "Título não identificado! Por favor, verifique!";
constexpr const char* kInformeArquivo = "É necessário informar um arquivo para ser importado !";
constexpr const char* kArquivoInexistente = "Arquivo Inexistente !";
constexpr const char* kLayoutBradesco = "Layout Não Disponivel para o Bradesco! Por favor, verifique!";
constexpr const char* kLayoutSantander = "Layout Não Disponivel para o Banco Santander! Por favor, verifique!";
constexpr const char* kLayoutOutroBanco = "Layout Não Disponivel para este Banco Financeiro! Por favor, verifique!";
constexpr const char* kLimiteMarcar =
    "Só é permitido Marcar Todos se tiver listado até 1000 registros. Por favor, verifique os filtros! ";
constexpr const char* kLimiteDesmarcar =
    "Só é permitido Desmarcar Todos se tiver listado até 1000 registros. Por favor, verifique os filtros! ";
constexpr const char* kLimiteInverter =
    "Só é permitido Inverter Seleção se tiver listado até 1000 registros. Por favor, verifique os filtros! ";
constexpr int kLimiteMarcacao = 1000;

const QColor kAzulMarinho(0x00, 0x00, 0x80);

QToolButton* BotaoPequeno(QWidget* pai, const char* nome, const char* dica, const char* legenda) {
    auto* b = new QToolButton(pai);
    b->setObjectName(QString::fromLatin1(nome));
    b->setToolTip(QString::fromUtf8(dica));
    b->setText(QString::fromUtf8(legenda));
    b->setAutoRaise(true);
    return b;
}

void Negrito(QLabel* l) {
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, kAzulMarinho);
    p.setColor(QPalette::ButtonText, kAzulMarinho);
    l->setPalette(p);
}

}  // namespace

TF_IntegracaoDDA::TF_IntegracaoDDA(QWidget* parent)
    : TF_Consult_Form5(parent),
      Q_Empresa(kDataBase),
      Q_ParametrosDDA(kDataBase),
      Q_IntegracaoDDA(kDataBase),
      Q_TituloPagar(kDataBase) {
    setObjectName(QStringLiteral("F_IntegracaoDDA"));
    setWindowTitle(QStringLiteral("Integração DDA"));
    resize(1100, 620);

    Q_Empresa.Name = "Q_Empresa";
    Q_Empresa.SQL().SetText(kSqlEmpresa);
    Q_ParametrosDDA.Name = "Q_ParametrosDDA";
    Q_ParametrosDDA.SQL().SetText(kSqlParametros);
    Q_IntegracaoDDA.Name = "Q_IntegracaoDDA";
    Q_IntegracaoDDA.SQL().SetText(kSqlIntegracao);
    Upd_IntegracaoDDA.ModifySQL().SetText(kSqlAtualizaItem);
    Q_IntegracaoDDA.SetCachedUpdates(true);
    Q_IntegracaoDDA.SetUpdateObject(&Upd_IntegracaoDDA);
    Q_TituloPagar.Name = "Q_TituloPagar";
    Q_TituloPagar.SQL().SetText(dda::SqlConfereTitulo());
    Ds_Empresa = new ui::DataSource(this, &Q_Empresa);
    Ds_ParametrosDDA = new ui::DataSource(this, &Q_ParametrosDDA);
    DS_IntegracaoDDA = new ui::DataSource(this, &Q_IntegracaoDDA);

    OpenDialog1.title = QStringLiteral("Selecione o arquivo a ser importado");
    OpenDialog1.defaultSuffix = QStringLiteral("ret");
    OpenDialog1.filters = {{QStringLiteral("Arquivos Texto (*.ret)"), QStringLiteral("*.ret")},
                           {QStringLiteral("Arquivos Texto (*.txt)"), QStringLiteral("*.txt")},
                           {QStringLiteral("Arquivos OFX (*.ofx)"), QStringLiteral("*.ofx")},
                           {QStringLiteral("Todos (*.*)"), QStringLiteral("*.*")}};

    MontaControles();
    MontaGrid();
    Conecta();
    FormCreate();
}

void TF_IntegracaoDDA::MontaControles() {
    b_detalhe->setText(QStringLiteral("&Título"));
    b_detalhe->setToolTip(QStringLiteral("Exibir Detalhes do Titulo a Pagar selecionado"));
    b_imprime->setText(QStringLiteral("&Importar"));
    b_imprime->setToolTip(QStringLiteral("Importar Arquivo DDA"));
    btnVincular = AdicionaBotao(QStringLiteral("btnVincular"), QStringLiteral("&Vincular Títulos"),
                                QStringLiteral("Vincula os Títulos Pendentes"));
    btnVincular->resize(110, btnVincular->height());
    QFont negrito = btnVincular->font();
    negrito.setBold(true);
    btnVincular->setFont(negrito);
    // Navy while it can be pressed; disabled, the desktop's disabled caption as on every other button.
    QPalette marinho = btnVincular->palette();
    for (QPalette::ColorGroup grupo : {QPalette::Active, QPalette::Inactive})
        marinho.setColor(grupo, QPalette::ButtonText, kAzulMarinho);
    btnVincular->setPalette(marinho);

    auto* filtros = new QWidget(Panel_Client);
    filtros->setObjectName(QStringLiteral("Panel_Filtros"));
    auto* linha = new QHBoxLayout(filtros);
    linha->setContentsMargins(6, 6, 6, 6);
    Label_Empresa = new QLabel(QStringLiteral("Empresa"), filtros);
    Cmb_Empresa = new ui::DBLookupComboBox(filtros);
    Cmb_Empresa->setObjectName(QStringLiteral("Cmb_Empresa"));
    Cmb_Empresa->KeyField = QStringLiteral("CODIGO_EMPRESA");
    Cmb_Empresa->ListField = QStringLiteral("RAZAO_SOCIAL");
    Cmb_Empresa->SetListSource(Ds_Empresa);
    Cmb_Empresa->setMinimumWidth(300);
    Label_Periodo = new QLabel(QStringLiteral("Período"), filtros);
    AdtInicialInstrucao = new ui::DateEdit(filtros);
    AdtInicialInstrucao->setObjectName(QStringLiteral("AdtInicialInstrucao"));
    AdtFinalInstrucao = new ui::DateEdit(filtros);
    AdtFinalInstrucao->setObjectName(QStringLiteral("AdtFinalInstrucao"));
    for (ui::DateEdit* d : {AdtInicialInstrucao, AdtFinalInstrucao}) d->setFixedWidth(90);
    Label_Layout = new QLabel(QStringLiteral("Layout"), filtros);
    lbl_Layout = new ui::DBText(filtros);
    Negrito(lbl_Layout);
    lbl_Layout->setObjectName(QStringLiteral("lbl_Layout"));
    lbl_Layout->SetDataSource(Ds_ParametrosDDA);
    lbl_Layout->SetDataField(QStringLiteral("LAYOUT"));
    lbl_Layout->setMinimumWidth(70);
    chkVencidos = new QCheckBox(QStringLiteral("Listar Vencidos"), filtros);
    chkVencidos->setObjectName(QStringLiteral("chkVencidos"));
    chkVencidos->setChecked(true);
    b_SelecionarTodosEtqOV = BotaoPequeno(filtros, "b_SelecionarTodosEtqOV", "Marcar todas", "☑");
    b_DesmarcarTodosEtqOv = BotaoPequeno(filtros, "b_DesmarcarTodosEtqOv", "Desmarcar todas", "☐");
    b_InverterSelecaoEtqOV = BotaoPequeno(filtros, "b_InverterSelecaoEtqOV", "Inverter", "⇄");
    btnExportaExcel = BotaoPequeno(filtros, "btnExportaExcel", "Exportar", "XLS");
    for (QWidget* w : std::initializer_list<QWidget*>{Label_Empresa, Cmb_Empresa, Label_Periodo, AdtInicialInstrucao,
                                                      AdtFinalInstrucao, Label_Layout, lbl_Layout, chkVencidos})
        linha->addWidget(w);
    linha->addStretch();
    for (QWidget* w : std::initializer_list<QWidget*>{b_SelecionarTodosEtqOV, b_DesmarcarTodosEtqOv,
                                                      b_InverterSelecaoEtqOV, btnExportaExcel})
        linha->addWidget(w);

    cxGridDDA = new ui::GridControl(Panel_Client);
    cxGridDDA->setObjectName(QStringLiteral("cxGridDDA"));
    auto* coluna = new QVBoxLayout(Panel_Client);
    coluna->setContentsMargins(0, 0, 0, 0);
    coluna->addWidget(filtros);
    coluna->addWidget(cxGridDDA, 1);

    Localizar1 = new QAction(QStringLiteral("&Localizar"), this);
    Titulo1 = new QAction(QStringLiteral("&Título"), this);
    Importar1 = new QAction(QStringLiteral("&Importar"), this);
    Localizar1->setObjectName(QStringLiteral("Localizar1"));
    Titulo1->setObjectName(QStringLiteral("Titulo1"));
    Importar1->setObjectName(QStringLiteral("Importar1"));
    PopupMenu3->insertActions(Sair1, {Localizar1, Titulo1, Importar1});
    cxGridDDA->setContextMenuPolicy(Qt::CustomContextMenu);
    ui::connectGuarded(cxGridDDA, &QWidget::customContextMenuRequested, this,
                       [this](const QPoint& p) { PopupMenu3->popup(cxGridDDA->mapToGlobal(p)); });
}

void TF_IntegracaoDDA::MontaGrid() {
    cxGridDDA->SetDataSource(DS_IntegracaoDDA);
    cxGridDDA->SetSortByTitleClick(true);
    const int dda = cxGridDDA->AddBand({QStringLiteral("Dados DDA"), QColor(0xDB, 0xDB, 0xB7)});
    const int titulo = cxGridDDA->AddBand({QStringLiteral("Dados Título a Pagar"), QColor(0xA7, 0xF3, 0xBA)});
    const int nota = cxGridDDA->AddBand({QStringLiteral("Dados Nota Entrada"), QColor(0xFF, 0xDC, 0xB9)});
    const int pagfor = cxGridDDA->AddBand({QStringLiteral("Dados PAGFOR"), QColor(0xB4, 0xD9, 0xFE)});
    struct Coluna {
        int band;
        const char* campo;
        const char* legenda;
        bool soma;
    };
    const Coluna colunas[] = {
        {dda, "CNPJ_FORNECEDOR", "CNPJ Fornecedor", false},
        {dda, "NOME_FORNECEDOR", "Nome Fornecedor", false},
        {dda, "CODIGO_BANCO_FORNECEDOR", "Banco", false},
        {dda, "AGENCIA_FORNECEDOR", "Agência", false},
        {dda, "CONTA_FORNECEDOR", "Conta", false},
        {dda, "NUMERO_PAGAMENTO", "Número Pagamento", false},
        {dda, "NOSSO_NUMERO", "Nosso Número", false},
        {dda, "SEU_NUMERO", "Seu Número", false},
        {dda, "DATA_VENCIMENTO", "Vencimento", false},
        {dda, "DATA_EMISSAO_DOC", "Emissão", false},
        {dda, "VALOR_DOC", "Valor Documento", true},
        {dda, "VALOR_DESCONTO", "Desconto", true},
        {dda, "VALOR_ACRESCIMO", "Acréscimo", true},
        {dda, "VALOR_PAGAMENTO", "Valor Pagamento", true},
        {dda, "MODALIDADE_PAGAMENTO", "Modalidade Pagamento", false},
        {dda, "DATA_EFETIVACAO_PAG", "Data Efetivação", false},
        {dda, "MOEDA", "Moeda", false},
        {dda, "SITUACAO_AGENDAMENTO", "Situação Agendamento", false},
        {dda, "ID_IMPORTACAO_DDA_ITEM", "", false},
        {titulo, "ATUALIZADO", " ", false},
        {titulo, "CHAVE_TIT", "Chave", false},
        {titulo, "NUMERO_TIT", "Número", false},
        {titulo, "DATA_EMISSAO_TIT", "Emissão", false},
        {titulo, "DATA_VENCIMENTO_TIT", "Vencimento", false},
        {titulo, "CODIGO_FORNECEDOR_TIT", "Fornecedor", false},
        {titulo, "RAZAO_FORNECEDOR_TIT", "Razão Social", false},
        {titulo, "VALOR_TIT", "Valor", true},
        {titulo, "VALOR_ABERTO_TIT", "Valor Aberto", true},
        {nota, "CODIGO_MODELO_DOCUMENTO", "Mod.", false},
        {nota, "ESPECIE", "Esp.", false},
        {nota, "SERIE", "Série", false},
        {nota, "NOTA_ENTRADA", "Número", false},
        {nota, "VALOR_TOTAL_NOTA", "Valor Total", true},
        {pagfor, "MODALIDADE_PAGAMENTO_TIT", "Modalidade", false},
        {pagfor, "VALOR_MODALIDADE", "Valor", true},
        {pagfor, "REMESSA", "Remessa", false},
        {pagfor, "DATA", "Data", false},
        {pagfor, "RETORNO", "Retorno", false},
        {pagfor, "DATA_PAGAMENTO", "Data Pagamento", false},
    };
    for (const Coluna& c : colunas) {
        ui::GridColumn g = ui::ColumnOf(QString::fromLatin1(c.campo), QString::fromUtf8(c.legenda));
        g.Band = c.band;
        g.ReadOnly = g.FieldName != u"ATUALIZADO" && g.FieldName != u"CHAVE_TIT";
        if (c.soma) {
            g.Summary = ui::SummaryKind::Sum;
            g.SummaryFormat = QString::fromLatin1(kFormatoValor);
        }
        if (g.FieldName == u"ID_IMPORTACAO_DDA_ITEM") g.Visible = false;
        if (g.FieldName == u"ATUALIZADO") {
            g.Check = true;
            g.Width = 24;
            g.OnChange = [this](int) { cxGridATUALIZADOPropertiesChange(); };
        }
        if (g.FieldName == u"CHAVE_TIT") {
            g.OnValidate = [this](int, QString& texto) { return cxGridCHAVE_TITPropertiesValidate(texto); };
            g.OnButtonClick = [this](int) { cxGridCHAVE_TITPropertiesButtonClick(); };
        }
        cxGridDDA->AddColumn(g);
    }
    cxGridDDA->SetFooterVisible(true);
}

void TF_IntegracaoDDA::Conecta() {
    Liga(b_detalhe, this, &TF_IntegracaoDDA::b_detalheClick);
    Liga(b_imprime, this, &TF_IntegracaoDDA::b_imprimeClick);
    Liga(btnExportaExcel, this, &TF_IntegracaoDDA::btnExportaExcelClick);
    Liga(b_SelecionarTodosEtqOV, this, &TF_IntegracaoDDA::b_SelecionarTodosEtqOVClick);
    Liga(b_DesmarcarTodosEtqOv, this, &TF_IntegracaoDDA::b_DesmarcarTodosEtqOvClick);
    Liga(b_InverterSelecaoEtqOV, this, &TF_IntegracaoDDA::b_InverterSelecaoEtqOVClick);
    Liga(btnVincular, this, &TF_IntegracaoDDA::btnVincularClick);
    Liga(Localizar1, this, &TF_IntegracaoDDA::B_LocalizaClick);
    Liga(Titulo1, this, &TF_IntegracaoDDA::b_detalheClick);
    Liga(Importar1, this, &TF_IntegracaoDDA::b_imprimeClick);
    Q_IntegracaoDDA.AfterOpen = [this](db::Query& q) { Q_IntegracaoDDAAfterOpen(q); };
    Q_IntegracaoDDA.BeforePost = [this](db::Query& q) { Q_IntegracaoDDABeforePost(q); };
    Q_IntegracaoDDA.AfterPost = [this](db::Query& q) { Q_IntegracaoDDAAfterPost(q); };
    OnShow = [this] { FormShow(); };
}

void TF_IntegracaoDDA::FormShow() {
    Q_Empresa.Close();
    Q_Empresa.Open();
    Q_ParametrosDDA.Close();
    Q_ParametrosDDA.Open();
    setWindowTitle(QStringLiteral("Integração DDA - ") +
                   QString::fromStdString(Q_ParametrosDDA.FieldByName("DESCRICAO_TIPO").AsString()));
    Cmb_Empresa->SetKeyValue(db::Value(std::int64_t{EmpresaAtual()}));
    AdtInicialInstrucao->SetDate(DataHoraServidor().date().addDays(-1));
    AdtFinalInstrucao->SetDate(DataHoraServidor().date());
    B_LocalizaClick();
}

int TF_IntegracaoDDA::EmpresaTela() const {
    if (!Q_Empresa.Active() || Q_Empresa.IsEmpty()) return 0;
    return static_cast<int>(Q_Empresa.FieldByName("CODIGO_EMPRESA").AsInteger());
}

void TF_IntegracaoDDA::B_LocalizaClick() {
    TF_Consult_Form5::B_LocalizaClick();
    const auto data = [](const QDate& d) {
        return d.isValid() ? db::Value(db::Date::FromYmd(d.year(), d.month(), d.day())) : db::Value{};
    };
    // The clerk stays on the slip listed again (the grid keeps the column).
    const db::Value item = ItemAtual();
    Q_IntegracaoDDA.Close();
    Q_IntegracaoDDA.ParamByName("codigo_empresa").SetAsInteger(EmpresaTela());
    Q_IntegracaoDDA.ParamByName("data_inicial").SetDataType(db::FieldType::Date);
    Q_IntegracaoDDA.ParamByName("data_inicial").SetValue(data(AdtInicialInstrucao->Date()));
    Q_IntegracaoDDA.ParamByName("data_final").SetDataType(db::FieldType::Date);
    Q_IntegracaoDDA.ParamByName("data_final").SetValue(data(AdtFinalInstrucao->Date()));
    Q_IntegracaoDDA.ParamByName("codigo_banco")
        .SetAsInteger(Q_ParametrosDDA.FieldByName("TIPO_BANCO").AsString() == "SA" ? 33 : 237);
    Q_IntegracaoDDA.ParamByName("layout").SetAsString(Q_ParametrosDDA.FieldByName("LAYOUT").AsString());
    Q_IntegracaoDDA.ParamByName("vencidos").SetAsInteger(chkVencidos->isChecked() ? 1 : 0);
    Q_IntegracaoDDA.Open();
    VoltaAoItem(item);
    cxGridDDA->ApplyBestFit();
    const bool temLinhas = !Q_IntegracaoDDA.IsEmpty();
    b_detalhe->setEnabled(temLinhas);
    btnVincular->setEnabled(temLinhas);
}

void TF_IntegracaoDDA::Q_IntegracaoDDAAfterOpen(db::Query& query) {
    for (const char* campo : kCamposValor)
        if (db::Field* f = query.FindField(campo)) f->DisplayFormat = kFormatoValor;
}

void TF_IntegracaoDDA::btnExportaExcelClick() {
    if (Q_IntegracaoDDA.Active() && !Q_IntegracaoDDA.IsEmpty()) ExportaGrid(cxGridDDA);
}

void TF_IntegracaoDDA::b_detalheClick() {
    if (!Q_IntegracaoDDA.Active() || Q_IntegracaoDDA.IsEmpty() || Q_IntegracaoDDA.FieldByName("CHAVE_TIT").IsNull() ||
        Q_IntegracaoDDA.FieldByName("CHAVE_TIT").AsFloat() <= 0) {
        MostraEPara(ui::MessageKind::Error, kTituloNaoIdentificado);
    }
    // The list lives for this view only, released on return and on any failure.
    const auto lista = std::make_unique<TF_Titulo_Pagar>(this);
    db::Query& titulo = lista->Q_TituloPagar;
    titulo.Close();
    titulo.ParamByName("EMPRESA").SetAsInteger(Q_IntegracaoDDA.FieldByName("CODIGO_EMPRESA_TITULO").AsInteger());
    titulo.ParamByName("CHAVE").SetValue(Q_IntegracaoDDA.FieldByName("CHAVE_TIT").AsValue());
    for (const char* situacao : {"ABERTO", "LIQUIDADO", "VENCIDO"}) titulo.ParamByName(situacao).SetAsString("S");
    titulo.Open();

    // The list shows only the titles the user may see: a title he may not is no title to him.
    if (titulo.IsEmpty()) MostraEPara(ui::MessageKind::Error, kTituloNaoIdentificado);

    TF_Titulo_Pagar_Detalhe& detalhe = *lista->F_Titulo_Pagar_Detalhe;
    detalhe.AbreParaConsulta();
    ui::dialogs().execModal(detalhe);
}

void TF_IntegracaoDDA::b_imprimeClick() {
    const ui::FileChoice escolha = ui::dialogs().openFile(OpenDialog1);
    if (escolha.cancelled()) return;
    OpenDialog1FileName = escolha.fileName;
    if (OpenDialog1FileName.trimmed().isEmpty())
        MostraEPara(ui::MessageKind::Error, kInformeArquivo);
    if (!QFileInfo(OpenDialog1FileName).isFile())
        MostraEPara(ui::MessageKind::Error, kArquivoInexistente);
    // A change still waiting in the list's cache is dropped, not written by the import.
    if (Q_IntegracaoDDA.Active()) Q_IntegracaoDDA.CommitUpdates();

    const std::string tipo = Q_ParametrosDDA.Active() ? Q_ParametrosDDA.FieldByName("TIPO_BANCO").AsString() : "";
    const std::string layout = Q_ParametrosDDA.Active() ? Q_ParametrosDDA.FieldByName("LAYOUT").AsString() : "";
    if (tipo == "BR") {
        if (layout == "CNAB500")
            ImportaDDABradesco();
        else if (layout == "CNAB240")
            ImportaDDABradescoCNAB240();
        else
            dda::Mostra(ui::MessageKind::Error, kLayoutBradesco);
    } else if (tipo == "SA") {
        if (layout == "CNAB240")
            ImportaDDASantander();
        else
            dda::Mostra(ui::MessageKind::Error, kLayoutSantander);
    } else {
        dda::Mostra(ui::MessageKind::Error, kLayoutOutroBanco);
    }
    B_LocalizaClick();
}

void TF_IntegracaoDDA::ImportaDDABradesco() { Importa(dda::LeiauteDda::Bradesco500); }
void TF_IntegracaoDDA::ImportaDDABradescoCNAB240() { Importa(dda::LeiauteDda::Bradesco240); }
void TF_IntegracaoDDA::ImportaDDASantander() { Importa(dda::LeiauteDda::Santander240); }

void TF_IntegracaoDDA::Importa(dda::LeiauteDda leiaute) {
    dda::ImportacaoDDA importacao(*Q_IntegracaoDDA.RequireDatabase(), ui::dialogs());
    importacao.AposPrimeiraLeitura = [this] { repaint(); };
    importacao.Importa(leiaute, QFile::encodeName(OpenDialog1FileName).toStdString(), EmpresaTela(),
                       &Q_IntegracaoDDA);
}

void TF_IntegracaoDDA::b_SelecionarTodosEtqOVClick() { MarcaTodas(Marcacao::Marca, kLimiteMarcar); }
void TF_IntegracaoDDA::b_DesmarcarTodosEtqOvClick() { MarcaTodas(Marcacao::Desmarca, kLimiteDesmarcar); }
void TF_IntegracaoDDA::b_InverterSelecaoEtqOVClick() { MarcaTodas(Marcacao::Inverte, kLimiteInverter); }

db::Value TF_IntegracaoDDA::ItemAtual() const {
    const db::Query& q = Q_IntegracaoDDA;
    return q.Active() && !q.IsEmpty() ? q.FieldByName("ID_IMPORTACAO_DDA_ITEM").AsValue() : db::Value{};
}

void TF_IntegracaoDDA::VoltaAoItem(const db::Value& item) {
    db::Query& q = Q_IntegracaoDDA;
    if (!db::IsNull(item) && q.Active() && !db::SameValue(q.FieldByName("ID_IMPORTACAO_DDA_ITEM").AsValue(), item))
        q.Locate("ID_IMPORTACAO_DDA_ITEM", {item});
}

void TF_IntegracaoDDA::MarcaTodas(Marcacao marcacao, const char* limiteExcedido) {
    db::Query& q = Q_IntegracaoDDA;
    if (!q.Active() || q.IsEmpty()) return;
    if (q.RecordCount() > kLimiteMarcacao)
        MostraEPara(ui::MessageKind::Error, limiteExcedido);
    // The keys in the order the grid shows the rows, read before any post moves the cursor.
    const int campoChave = q.FieldByName("ID_IMPORTACAO_DDA_ITEM").Index();
    std::vector<db::Value> chaves;
    for (int linha = 0; linha < q.RecordCount(); ++linha) chaves.push_back(q.ValueAt(linha, campoChave));
    const db::Value* anterior = nullptr;
    bool recusado = false;
    for (const db::Value& chave : chaves) {
        if (marcacao == Marcacao::Inverte && anterior && db::SameValue(*anterior, chave)) continue;
        anterior = &chave;
        q.Locate("ID_IMPORTACAO_DDA_ITEM", {chave});
        q.Edit();
        db::Field& atualizado = q.FieldByName("ATUALIZADO");
        const bool marca = marcacao == Marcacao::Marca ||
                           (marcacao == Marcacao::Inverte && !(!atualizado.IsNull() && atualizado.AsInteger() == 1));
        atualizado.SetAsInteger(marca ? 1 : 0);
        if (!PostaItem()) recusado = true;
    }
    if (recusado) dda::Mostra(ui::MessageKind::Warning, dda::kSemPermissaoSimilar);
}

}  // namespace kavri
