#pragma once
// Object model of the bank-collection component: slips (titles), the parties
// and accounts behind them, and the collection file that holds a list of titles.

#include "cbTipos.h"

#include <cstdint>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

class TcbBitmap;

enum TTipoInscricao { tiPessoaFisica, tiPessoaJuridica, tiOutro };
enum TAceiteDocumento { adSim, adNao };
enum TImprimeComprovanteEntrega { aSim, aNao };
enum TImprimeFichaRegistro { tSim, tNao };
enum TEmissaoBoleto { ebBancoEmite, ebClienteEmite, ebBancoReemite, ebBancoNaoReemite };
enum TLayoutArquivo { laCNAB240, laCNAB400, laOutro };
enum TTipoMovimento { tmRemessa, tmRetorno, tmRemessaTeste, tmRetornoTeste, tmOutro };

enum TEspecieDocumento {
    edAluguel,
    edApoliceSeguro,
    edCheque,
    edContrato,
    edContribuicaoConfederativa,
    edCosseguros,
    edDividaAtivaEstado,
    edDividaAtivaMunicipio,
    edDividaAtivaUniao,
    edDuplicataMercantil,
    edDuplicataMercantialIndicacao,
    edDuplicataRural,
    edDuplicataServico,
    edDuplicataServicoIndicacao,
    edFatura,
    edLetraCambio,
    edMensalidadeEscolar,
    edNotaCreditoComercial,
    edNotaCreditoExportacao,
    edNotaCreditoIndustrial,
    edNotaCreditoRural,
    edNotaDebito,
    edNotaPromissoria,
    edNotaPromissoriaRural,
    edNotaSeguro,
    edOutros,
    edParcelaConsorcio,
    edRecibo,
    edTriplicataMercantil,
    edTriplicataServico,
    edWarrant
};

// 0 to 13 are remittance instructions, 14 to 70 return events.
enum TTipoOcorrencia {
    toRemessaRegistrar,
    toRemessaBaixar,
    toRemessaDebitarEmConta,
    toRemessaConcederAbatimento,
    toRemessaCancelarAbatimento,
    toRemessaConcederDesconto,
    toRemessaCancelarDesconto,
    toRemessaAlterarVencimento,
    toRemessaProtestar,
    toRemessaCancelarInstrucaoProtesto,
    toRemessaDispensarJuros,
    toRemessaAlterarNomeEnderecoSacado,
    toRemessaAlterarNumeroControle,
    toRemessaOutrasOcorrencias,
    toRetornoRegistroConfirmado,
    toRetornoRegistroRecusado,
    toRetornoComandoRecusado,
    toRetornoLiquidado,
    toRetornoLiquidadoEmCartorio,
    toRetornoLiquidadoParcialmente,
    toRetornoLiquidadoSaldoRestante,
    toRetornoLiquidadoSemRegistro,
    toRetornoLiquidadoPorConta,
    toRetornoBaixaSolicitada,
    toRetornoBaixado,
    toRetornoBaixadoPorDevolucao,
    toRetornoBaixadoFrancoPagamento,
    toRetornoBaixaPorProtesto,
    toRetornoRecebimentoInstrucaoBaixar,
    toRetornoBaixaOuLiquidacaoEstornada,
    toRetornoTituloEmSer,
    toRetornoRecebimentoInstrucaoConcederAbatimento,
    toRetornoAbatimentoConcedido,
    toRetornoRecebimentoInstrucaoCancelarAbatimento,
    toRetornoAbatimentoCancelado,
    toRetornoRecebimentoInstrucaoConcederDesconto,
    toRetornoDescontoConcedido,
    toRetornoRecebimentoInstrucaoCancelarDesconto,
    toRetornoDescontoCancelado,
    toRetornoRecebimentoInstrucaoAlterarDados,
    toRetornoDadosAlterados,
    toRetornoRecebimentoInstrucaoAlterarVencimento,
    toRetornoVencimentoAlterado,
    toRetornoAlteracaoDadosNovaEntrada,
    toRetornoAlteracaoDadosBaixa,
    toRetornoRecebimentoInstrucaoProtestar,
    toRetornoProtestado,
    toRetornoRecebimentoInstrucaoSustarProtesto,
    toRetornoProtestoSustado,
    toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente,
    toRetornoDebitoEmConta,
    toRetornoRecebimentoInstrucaoAlterarNomeSacado,
    toRetornoNomeSacadoAlterado,
    toRetornoRecebimentoInstrucaoAlterarEnderecoSacado,
    toRetornoEnderecoSacadoAlterado,
    toRetornoEncaminhadoACartorio,
    toRetornoRetiradoDeCartorio,
    toRetornoRecebimentoInstrucaoDispensarJuros,
    toRetornoJurosDispensados,
    toRetornoManutencaoTituloVencido,
    toRetornoRecebimentoInstrucaoAlterarTipoCobranca,
    toRetornoTipoCobrancaAlterado,
    toRetornoDespesasProtesto,
    toRetornoDespesasSustacaoProtesto,
    toRetornoDebitoCustasAntecipadas,
    toRetornoCustasCartorioDistribuidor,
    toRetornoCustasEdital,
    toRetornoProtestoOuSustacaoEstornado,
    toRetornoDebitoTarifas,
    toRetornoAcertoDepositaria,
    toRetornoOutrasOcorrencias
};

using TEstado = std::string; // state abbreviation, at most 2 characters
using TCEP = std::string; // postal code, at most 8 digits

// The 44-digit bank-slip bar code and what is drawn from it.
class TcbCobCodBar {
public:
    std::string Codigo;
    // The free field when the bank is 021 (the Banestes slip prints it), empty otherwise.
    std::string ChaveASBACE;

    // Five fields with separators, 54 characters. Fails unless Codigo has 44 digits.
    std::string LinhaDigitavel() const;
    // Interleaved 2 of 5 elements ("0" narrow, "1" wide), or "Erro" for a non-digit.
    std::string GerarBarrasI25() const;
    // A new picture of the bars, 50 pixels high, owned by the caller.
    std::unique_ptr<TcbBitmap> Imagem() const;
};

struct TcbEndereco {
    std::string Rua, Numero, Complemento, Bairro, Cidade, EMail;
    TEstado Estado;
    TCEP CEP;

    void Assign(const TcbEndereco& AEndereco);
};

class TcbBanco {
public:
    const std::string& Codigo() const { return FCodigo; }
    // Kept as three digits (right-aligned, zero-filled); "000" stores an empty code.
    void SetCodigo(const std::string& ACodigo);
    std::string Digito() const;
    // The name given by the bank's rule class; fails when the bank has none.
    std::string Nome() const;

    void Assign(const TcbBanco& ABanco);

private:
    std::string FCodigo;
};

struct TcbContaBancaria {
    TcbBanco Banco;
    std::string CodigoAgencia, DigitoAgencia, PostoAgencia, NumeroConta, DigitoConta;
    std::string BancoCorrespondente, CodigoAgenciaCorrespondente, DigitoAgenciaCorrespondente,
        NumeroContaCorrespondente, DigitoContaCorrespondente;
    std::string CIP, NomeCliente, TipoConta, UsoBanco, TipoContrato, NumeroContrato, DigitoContrato;
    std::string BoletoResponsabilidade;
    std::int32_t ImprimirDigitoBoleto = 0;
    std::int32_t NossoNumeroRegraPadrao = 0;

    // Copies all but the correspondent fields, CIP, BoletoResponsabilidade,
    // ImprimirDigitoBoleto and NossoNumeroRegraPadrao.
    void Assign(const TcbContaBancaria& AConta);
};

class TcbPessoa {
public:
    virtual ~TcbPessoa() = default;

    TTipoInscricao TipoInscricao = tiPessoaFisica;
    std::string NumeroCPFCGC, Nome, RazaoSocial;
    TcbEndereco Endereco;
    TcbContaBancaria ContaBancaria;
    std::string EnderecoCedente;

    void Assign(const TcbPessoa& APessoa);
};

class TcbCedente : public TcbPessoa {
public:
    std::string CodigoConvenio, IdentificacaoEmpresa, CodigoEmpresaBanco, CodigoCedente, DigitoCodigoCedente,
        LinhaDigitavelRecibPagador;
    bool Cedente7posicoes = false;

    // The person copy, then all own fields but IdentificacaoEmpresa and CodigoEmpresaBanco.
    void Assign(const TcbCedente& ACedente);
};

class TcbTitulo {
public:
    TcbTitulo() = default;
    virtual ~TcbTitulo() = default;
    TcbTitulo(const TcbTitulo&) = default;
    TcbTitulo& operator=(const TcbTitulo&) = default;

    TTipoOcorrencia TipoOcorrencia = toRemessaRegistrar;
    std::string OcorrenciaOriginal, MotivoRejeicaoComando;
    TcbCedente Cedente;
    TcbPessoa Sacado;
    std::string LocalPagamento = "PAGÁVEL EM QUALQUER BANCO ATÉ O VENCIMENTO";
    std::string SeuNumero, NossoNumero, NumeroDocumento, Carteira;
    TAceiteDocumento AceiteDocumento = adNao;
    TImprimeComprovanteEntrega ImprimeComprovanteEntrega = aNao;
    TImprimeFichaRegistro ImprimeFichaRegistro = tNao;
    TEspecieDocumento EspecieDocumento = edRecibo;
    TDateTime DataProcessamento = 0, DataDocumento = 0, DataVencimento = 0, DataOcorrencia = 0, DataCredito = 0,
              DataAbatimento = 0, DataDesconto = 0, DataMoraJuros = 0, DataProtesto = 0, DataBaixa = 0;
    Currency ValorDocumento, DescontoAbatimento, ValorCobrado, ValorDespesaCobranca, ValorAbatimento, ValorDesconto,
        ValorMoraJuros, ValorIOF, ValorOutrasDespesas, ValorOutrosCreditos;
    std::vector<std::string> Instrucoes;
    std::int32_t TipoIdentificadorBoleto = 4;
    std::int32_t CobrancaRegistrada = 1;
    std::string Parcela, DataJuliana, ChaveASBACE;
    TEmissaoBoleto EmissaoBoleto = ebClienteEmite;
    TcbPessoa SacadoAvalista;
    std::int32_t GeraObsevacaoPadraoVariaveis = 0;

    // Everything but DataJuliana and ChaveASBACE, with the partial copies of the parties.
    void Assign(const TcbTitulo& ATitulo);

    // A new bar code object, owned by the caller. Leaves the title unchanged.
    std::unique_ptr<TcbCobCodBar> CodigoBarra() const;
    std::string CalcularDigitoNossoNumero() const;
    std::string DigitoNossoNumero() const { return CalcularDigitoNossoNumero(); }
    // The three texts as decimal numbers (comma decimals), and the text of their sum.
    std::string ModuloHsbc(const std::string& Valor1, const std::string& Valor2, const std::string& Valor3) const;
};

// Owns its titles.
class TcbTituloList {
public:
    int Count() const { return static_cast<int>(FItems.size()); }
    // Appends a copy made with TcbTitulo::Assign; the argument stays the caller's.
    int Add(const TcbTitulo& ATitulo);
    void Insert(int Index, std::unique_ptr<TcbTitulo> ATitulo);
    // Fails with an index error outside the list.
    TcbTitulo& Items(int Index) const;
    TcbTitulo& operator[](int Index) const { return Items(Index); }
    void SetItems(int Index, std::unique_ptr<TcbTitulo> ATitulo);
    int IndexOf(const TcbTitulo* ATitulo) const;
    int Remove(const TcbTitulo* ATitulo);
    void Clear() { FItems.clear(); }

    template <class AClass> int FindInstanceOf(bool AExact = true, int AStartAt = 0) const
    {
        for (int i = AStartAt < 0 ? 0 : AStartAt; i < Count(); ++i) {
            const TcbTitulo& item = *FItems[static_cast<std::size_t>(i)];
            if (AExact ? typeid(item) == typeid(AClass) : dynamic_cast<const AClass*>(&item) != nullptr)
                return i;
        }
        return -1;
    }

private:
    std::vector<std::unique_ptr<TcbTitulo>> FItems;
};

// A collection file: remittance or return, with its titles.
class TcbCobranca {
public:
    std::string NomeArquivo;
    std::int32_t NumeroArquivo = 0;
    TDateTime DataArquivo = 0;
    TLayoutArquivo LayoutArquivo = laCNAB400;
    TTipoMovimento TipoMovimento = tmRetorno;
    TcbTituloList Titulos;

    // Defined with the file support.
    bool GerarRemessa();
    bool LerRetorno();
    std::vector<std::string> Relatorio() const;
};
