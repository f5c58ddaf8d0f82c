#include "U_Titulo_Pagar_Detalhe_Regras.h"

#include <QAction>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "U_Titulo_Pagar_Detalhe.h"
#include "framework/U_RotinasInterface.h"
#include "ui/TabPages.h"

namespace kavri {
namespace {

using E = Efeito;

void somenteLeitura(QObject* c, bool sim) {
    if (auto* e = qobject_cast<QLineEdit*>(c)) e->setReadOnly(sim);
    else if (auto* m = qobject_cast<QPlainTextEdit*>(c)) m->setReadOnly(sim);
    else if (auto* r = qobject_cast<ui::DBRadioGroup*>(c)) r->setReadOnly(sim);
    else if (auto* b = qobject_cast<ui::DBComboBox*>(c)) b->setReadOnly(sim);
}

}  // namespace

void Pinta(QWidget* controle, const QColor& cor) {
    QPalette p = controle->palette();
    p.setColor(QPalette::Base, cor);
    controle->setPalette(p);
}

CasoSituacao CasoDeSituacao(const db::Query& titulo, int aprovacaoPagamento) {
    if (titulo.State() == db::DataSetState::Insert) return CasoSituacao::Insercao;
    if (aprovacaoPagamento != 1) return CasoSituacao::SemMudanca;
    const std::string situacao = titulo.FieldByName("SITUACAO_APROVACAO").AsString();
    if (situacao != "A" && situacao != "V") return CasoSituacao::AprovacaoPendente;
    return titulo.FieldByName("ORIGEM").AsString() == "P" ? CasoSituacao::PrevisaoAprovadaOuVisada
                                                          : CasoSituacao::AprovadoOuVisado;
}

RegrasDeSituacao TabelaDeSituacao(TF_Titulo_Pagar_Detalhe& j, CasoSituacao caso) {
    switch (caso) {
    case CasoSituacao::Insercao:
        return {{{{j.RG_Origem, j.DBEdit20, j.b_Empresa, j.DBEdit15, j.B_Especie, j.DBEdit1, j.DBDateEdit2,
                   j.DBDateEdit3, j.DBEdit4, j.b_indice, j.DBEdit7, j.DBEdit2, j.b_Fornecedor},
                  E::Habilita},
                 {{j.TabSheet6, j.Label32}, E::MostraPorOrigem}},
                false,
                false};
    case CasoSituacao::AprovacaoPendente:
        return {{{{j.RG_Origem, j.DBEdit15, j.B_Especie, j.DBEdit1, j.DBDateEdit2, j.DBDateEdit3, j.DBEdit4,
                   j.b_indice, j.DBEdit7, j.DBEdit2, j.b_Fornecedor, j.AdrockDBCalcEdit4, j.DBDateEdit4},
                  E::Habilita},
                 {{j.DBComboBox1}, E::HabilitaBranco},
                 {{j.TabSheet6, j.Label32}, E::MostraPorOrigem}},
                true,
                false};
    case CasoSituacao::AprovadoOuVisado:
        return {{{{j.DBEdit13, j.B_Local, j.RG_Origem, j.DBEdit15, j.B_Especie, j.DBDateEdit1, j.DBDateEdit2,
                   j.DBDateEdit3, j.DBEdit4, j.b_indice, j.DBEdit7, j.DBEdit2, j.b_Fornecedor, j.AdrockDBCalcEdit4,
                   j.DBDateEdit4},
                  E::Desabilita},
                 {{j.DBComboBox1}, E::DesabilitaMenu},
                 {{j.DBEdit1}, E::Habilita},
                 {{j.TabSheet6}, E::Mostra},
                 {{j.edmObservacao, j.edmObservacaoPagEletronico}, E::Editavel}},
                true,
                true};
    case CasoSituacao::PrevisaoAprovadaOuVisada:
        return {{{{j.RG_Origem, j.DBEdit15, j.B_Especie, j.DBEdit1, j.DBDateEdit2, j.DBDateEdit3, j.DBEdit4,
                   j.b_indice, j.DBEdit7},
                  E::Habilita},
                 {{j.TabSheet6}, E::Esconde}},
                true,
                true};
    case CasoSituacao::SemMudanca: break;
    }
    return {};
}

std::vector<LinhaControle> TabelaDeControle(TF_Titulo_Pagar_Detalhe& j) {
    return {
        {{j.DBEdit20, j.b_Empresa}, {E::RegraEmpresa, E::RegraEmpresa, E::RegraEmpresa}},
        {{j.DBEdit13, j.B_Local}, {E::Habilita, E::Desabilita, E::Desabilita}},
        {{j.RG_Origem}, {E::Editavel, E::SomenteLeitura, E::SomenteLeitura}},
        {{j.B_Novo}, {E::Mostra, E::Desabilita, E::Desabilita}},
        {{j.Novo1}, {E::Habilita, E::Desabilita, E::Desabilita}},
        {{j.b_parcela}, {E::Habilita, E::Habilita, E::Habilita}},
        {{j.b_adiciona, j.b_modifica, j.b_exclui},
         {E::Habilita, E::SeAlteraDistribuicao, E::SeAlteraDistribuicao}},
        {{j.Adiciona1, j.Modifica1, j.Exclui1}, {E::Habilita, E::Desabilita, E::Desabilita}},
        {{j.DBEdit4, j.dbMultaPerc, j.dbMoraPerc, j.DBEdit12, j.DBEdit8, j.DBEdit9, j.DBEdit16, j.DBEdit10,
          j.DBEdit11, j.DBEdit14, j.b_indice, j.b_Banco, j.dbEdtTaxaBoleto},
         {E::Habilita, E::Desabilita, E::Desabilita}},
        {{j.b_add_ocorrencia, j.b_del_ocorrencia, j.cxGridAnexos}, {E::Habilita, E::Nenhum, E::Nenhum}},
        {{j.DBEdit1, j.b_Matricula}, {E::Habilita, E::Habilita, E::Desabilita}},
        {{j.DBEdit15, j.DBEdit2, j.B_Especie, j.b_Fornecedor, j.DBDateEdit2, j.DBDateEdit3, j.DBEdit7,
          j.AdrockDBCalcEdit4, j.DBDateEdit4},
         {E::Nenhum, E::Habilita, E::Desabilita}},
        {{j.DBDateEdit1}, {E::Nenhum, E::Nenhum, E::Desabilita}},
        {{j.DBComboBox1}, {E::Nenhum, E::HabilitaBranco, E::DesabilitaMenu}},
        {{j.edmObservacao}, {E::Editavel, E::Editavel, E::SomenteLeitura}},
        {{j.edmObservacaoPagEletronico}, {E::Editavel, E::SomenteLeitura, E::SomenteLeitura}},
    };
}

void AplicaEfeito(TF_Titulo_Pagar_Detalhe& j, QObject* controle, Efeito efeito) {
    if (auto* acao = qobject_cast<QAction*>(controle)) {
        if (efeito == E::Habilita || efeito == E::Desabilita) acao->setEnabled(efeito == E::Habilita);
        return;
    }
    auto* c = qobject_cast<QWidget*>(controle);
    const bool aba = ui::Paginas(j.PageControl1).contains(c);
    const QString origem = QString::fromStdString(j.MainTable->FieldByName("ORIGEM").AsString());
    switch (efeito) {
    case E::Nenhum:
    case E::RegraEmpresa: break;
    case E::Habilita: c->setEnabled(true); break;
    case E::Desabilita: c->setEnabled(false); break;
    case E::Editavel:
        c->setEnabled(true);
        somenteLeitura(c, false);
        break;
    case E::SomenteLeitura: somenteLeitura(c, true); break;
    case E::HabilitaBranco:
        c->setEnabled(true);
        Pinta(c, clWindow);
        break;
    case E::DesabilitaMenu:
        c->setEnabled(false);
        Pinta(c, clMenu);
        break;
    case E::Mostra:
    case E::Esconde:
    case E::MostraPorOrigem: {
        const bool visivel = efeito == E::Mostra ||
                             (efeito == E::MostraPorOrigem && (origem == u"M" || origem == u"T" || origem == u"A"));
        if (aba) ui::MostraAba(j.PageControl1, c, visivel);
        else c->setVisible(visivel);
        break;
    }
    case E::SeAlteraDistribuicao: c->setEnabled(j.altera_distribuicao); break;
    }
}

void AplicaRegra(TF_Titulo_Pagar_Detalhe& j, const Regra& regra) {
    for (QObject* c : regra.controles) AplicaEfeito(j, c, regra.efeito);
}

namespace {

// The header and money fields a payroll title locks and every close gives back.
std::vector<QWidget*> controlesDoTitulo(TF_Titulo_Pagar_Detalhe& j) {
    return {j.DBEdit1,     j.DBEdit2,      j.DBEdit13,      j.DBEdit15,     j.DBEdit18,     j.DBEdit20,
            j.DBEdit4,     j.DBEdit7,      j.dbMultaPerc,   j.dbMoraPerc,   j.DBEdit12,     j.DBEdit8,
            j.DBEdit9,     j.DBEdit14,     j.DBEdit11,      j.DBEdit16,     j.DBEdit10,     j.dbEdtTaxaBoleto,
            j.dbdtDocumento, j.B_Local,    j.b_Empresa,     j.B_Especie,    j.b_Fornecedor, j.B_Contrato,
            j.b_Matricula, j.b_indice,     j.b_Banco,       j.DBDateEdit2,  j.DBDateEdit3,  j.DBDateEdit4,
            j.edmObservacao, j.DBComboBox1, j.AdrockDBCalcEdit4, j.RG_Origem};
}

}  // namespace

std::vector<QWidget*> ControlesDaFolha(TF_Titulo_Pagar_Detalhe& j) {
    std::vector<QWidget*> c = controlesDoTitulo(j);
    c.push_back(j.DBDateEdit1);
    return c;
}

std::vector<QWidget*> ControlesDaAlteracao(TF_Titulo_Pagar_Detalhe& j) {
    return {j.DBEdit20, j.b_Empresa,   j.DBEdit15,    j.B_Especie, j.DBEdit1,  j.DBEdit2,
            j.b_Fornecedor, j.DBDateEdit2, j.DBDateEdit3, j.DBEdit4, j.b_indice, j.DBEdit7,
            j.DBEdit11, j.RG_Origem,   j.AdrockDBCalcEdit4, j.DBDateEdit4};
}

std::vector<QWidget*> ControlesReabertos(TF_Titulo_Pagar_Detalhe& j) {
    std::vector<QWidget*> c = controlesDoTitulo(j);
    c.push_back(j.edmObservacaoPagEletronico);
    return c;
}

}  // namespace kavri
