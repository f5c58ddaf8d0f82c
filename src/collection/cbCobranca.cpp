/*
 * Implements the copy, lookup and list routines of the collection object model. Each Assign copies
 * a chosen set of fields and passes nested parts to their own Assign, so a title copy runs down
 * through cedente, person, bank account and bank, and the bank code is normalised again on the
 * way. Bank-specific answers, the bank name and the nosso número check digit, come from the rule
 * object that LocalizarRegraBanco returns for a three-digit code. TcbTituloList keeps its titles
 * as unique_ptr: Add stores a copy, Insert and SetItems take ownership, Remove destroys, and an
 * index outside the list throws ECobranca.
 */
#include "cbCobranca.h"

#include "cbCodigos.h"
#include "cbRegistro.h"

#include <cstdio>
#include <utility>

void TcbEndereco::Assign(const TcbEndereco& AEndereco)
{
    *this = AEndereco;
}

void TcbBanco::SetCodigo(const std::string& ACodigo)
{
    // Examples: "1" becomes "001", "1234" keeps its last three digits "234", and an empty code
    // becomes "000" and so is stored empty.
    const std::string codigo = FormatarCampo(ACodigo, 3, false, '0');
    FCodigo = codigo == "000" ? std::string() : codigo;
}

std::string TcbBanco::Digito() const
{
    // Modulo11 with weights 2 to 9 from the right: for "001" the sum is 1 * 2 = 2, 11 - 2 = 9, so
    // the digit is "9".
    return FCodigo.empty() ? std::string() : Modulo11(FCodigo, 9, false);
}

std::string TcbBanco::Nome() const
{
    // An empty stored code is looked up as "000".
    const std::string codigo = FormatarCampo(FCodigo, 3, false, '0');
    return LocalizarRegraBanco(codigo, "GetNomeBanco", kMsgBancoIndisponivel, kMsgNomeBancoIndisponivel, codigo)
        ->GetNomeBanco();
}

void TcbBanco::Assign(const TcbBanco& ABanco)
{
    // Goes through SetCodigo, which leaves an already normalised code unchanged.
    SetCodigo(ABanco.FCodigo);
}

void TcbContaBancaria::Assign(const TcbContaBancaria& AConta)
{
    Banco.Assign(AConta.Banco);
    CodigoAgencia = AConta.CodigoAgencia;
    DigitoAgencia = AConta.DigitoAgencia;
    PostoAgencia = AConta.PostoAgencia;
    NumeroConta = AConta.NumeroConta;
    DigitoConta = AConta.DigitoConta;
    NomeCliente = AConta.NomeCliente;
    TipoConta = AConta.TipoConta;
    UsoBanco = AConta.UsoBanco;
    TipoContrato = AConta.TipoContrato;
    NumeroContrato = AConta.NumeroContrato;
    DigitoContrato = AConta.DigitoContrato;
}

void TcbPessoa::Assign(const TcbPessoa& APessoa)
{
    TipoInscricao = APessoa.TipoInscricao;
    NumeroCPFCGC = APessoa.NumeroCPFCGC;
    Nome = APessoa.Nome;
    EnderecoCedente = APessoa.EnderecoCedente;
    RazaoSocial = APessoa.RazaoSocial;
    // Nested parts use their own Assign, so the bank account copy is partial while the address
    // copy is whole.
    Endereco.Assign(APessoa.Endereco);
    ContaBancaria.Assign(APessoa.ContaBancaria);
}

void TcbCedente::Assign(const TcbCedente& ACedente)
{
    TcbPessoa::Assign(ACedente);
    CodigoConvenio = ACedente.CodigoConvenio;
    CodigoCedente = ACedente.CodigoCedente;
    DigitoCodigoCedente = ACedente.DigitoCodigoCedente;
    LinhaDigitavelRecibPagador = ACedente.LinhaDigitavelRecibPagador;
    Cedente7posicoes = ACedente.Cedente7posicoes;
}

void TcbTitulo::Assign(const TcbTitulo& ATitulo)
{
    OcorrenciaOriginal = ATitulo.OcorrenciaOriginal;
    TipoOcorrencia = ATitulo.TipoOcorrencia;
    MotivoRejeicaoComando = ATitulo.MotivoRejeicaoComando;
    // The parties go through their Assign methods and carry over only what those copy; the
    // defaulted copy constructor and operator= copy every member instead, DataJuliana and
    // ChaveASBACE included.
    Cedente.Assign(ATitulo.Cedente);
    Sacado.Assign(ATitulo.Sacado);
    SacadoAvalista.Assign(ATitulo.SacadoAvalista);
    LocalPagamento = ATitulo.LocalPagamento;
    SeuNumero = ATitulo.SeuNumero;
    NossoNumero = ATitulo.NossoNumero;
    NumeroDocumento = ATitulo.NumeroDocumento;
    Carteira = ATitulo.Carteira;
    AceiteDocumento = ATitulo.AceiteDocumento;
    ImprimeComprovanteEntrega = ATitulo.ImprimeComprovanteEntrega;
    ImprimeFichaRegistro = ATitulo.ImprimeFichaRegistro;
    EspecieDocumento = ATitulo.EspecieDocumento;
    DataProcessamento = ATitulo.DataProcessamento;
    DataDocumento = ATitulo.DataDocumento;
    DataVencimento = ATitulo.DataVencimento;
    DataOcorrencia = ATitulo.DataOcorrencia;
    DataCredito = ATitulo.DataCredito;
    DataAbatimento = ATitulo.DataAbatimento;
    DataDesconto = ATitulo.DataDesconto;
    DataMoraJuros = ATitulo.DataMoraJuros;
    DataProtesto = ATitulo.DataProtesto;
    DataBaixa = ATitulo.DataBaixa;
    ValorDocumento = ATitulo.ValorDocumento;
    DescontoAbatimento = ATitulo.DescontoAbatimento;
    ValorCobrado = ATitulo.ValorCobrado;
    ValorDespesaCobranca = ATitulo.ValorDespesaCobranca;
    ValorAbatimento = ATitulo.ValorAbatimento;
    ValorDesconto = ATitulo.ValorDesconto;
    ValorMoraJuros = ATitulo.ValorMoraJuros;
    ValorIOF = ATitulo.ValorIOF;
    ValorOutrasDespesas = ATitulo.ValorOutrasDespesas;
    ValorOutrosCreditos = ATitulo.ValorOutrosCreditos;
    Instrucoes = ATitulo.Instrucoes;
    EmissaoBoleto = ATitulo.EmissaoBoleto;
    Parcela = ATitulo.Parcela;
    TipoIdentificadorBoleto = ATitulo.TipoIdentificadorBoleto;
    CobrancaRegistrada = ATitulo.CobrancaRegistrada;
    GeraObsevacaoPadraoVariaveis = ATitulo.GeraObsevacaoPadraoVariaveis;
}

std::string TcbTitulo::CalcularDigitoNossoNumero() const
{
    // The rule is chosen by CodigoBancoRegra(*this), and the rule's CalcularDigitoNossoNumero
    // receives the whole title.
    const std::string codigo = CodigoBancoRegra(*this);
    return LocalizarRegraBanco(
        codigo, "CalcularDigitoNossoNumero", kMsgBoletosIndisponiveis, kMsgDigitoNossoNumeroIndisponivel, codigo)
        ->CalcularDigitoNossoNumero(*this);
}

namespace {

// A decimal number with a comma as decimal separator (a point is refused).
long double ValorDecimal(const std::string& texto)
{
    std::string s = texto;
    const std::size_t ini = s.find_first_not_of(' ');
    const std::size_t fim = s.find_last_not_of(' ');
    s = ini == std::string::npos ? std::string() : s.substr(ini, fim - ini + 1);
    // Only spaces are trimmed; the rest may hold one leading sign, digits and at most one comma. "
    // 1,50 " gives 1.5 and "-,5" gives -0.5, while "1.50", "1,5,0", "+" and an empty text throw
    // EConversao.
    bool digitos = false, virgula = false;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const char c = s[i];
        if (c >= '0' && c <= '9')
            digitos = true;
        else if (c == ',' && !virgula)
            virgula = true;
        else if (!((c == '-' || c == '+') && i == 0))
            throw EConversao("'" + texto + "' não é um valor decimal válido");
    }
    if (!digitos)
        throw EConversao("'" + texto + "' não é um valor decimal válido");
    for (char& c : s)
        if (c == ',')
            c = '.';
    return std::stold(s);
}

} // namespace

std::string TcbTitulo::ModuloHsbc(const std::string& Valor1, const std::string& Valor2, const std::string& Valor3) const
{
    // Example: "1,5", "2" and "0,25" sum to 3.75, printed as "3,75"; "%.15Lg" keeps at most 15
    // significant digits and drops trailing zeros, so "1", "2" and "3" give "6".
    const long double soma = ValorDecimal(Valor1) + ValorDecimal(Valor2) + ValorDecimal(Valor3);
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.15Lg", soma);
    std::string out = buf;
    for (char& c : out)
        if (c == '.')
            c = ',';
    return out;
}

int TcbTituloList::Add(const TcbTitulo& ATitulo)
{
    // The stored copy comes from Assign, so the argument's DataJuliana and ChaveASBACE are not
    // carried into the list.
    auto copia = std::make_unique<TcbTitulo>();
    copia->Assign(ATitulo);
    FItems.push_back(std::move(copia));
    return Count() - 1;
}

namespace {

[[noreturn]] void ErroIndice(int index)
{
    // Every index check of the list ends here, so each such failure is an ECobranca naming the
    // index.
    throw ECobranca("List index out of bounds (" + std::to_string(index) + ")");
}

} // namespace

void TcbTituloList::Insert(int Index, std::unique_ptr<TcbTitulo> ATitulo)
{
    // Index may equal Count(), which appends.
    if (Index < 0 || Index > Count())
        ErroIndice(Index);
    FItems.insert(FItems.begin() + Index, std::move(ATitulo));
}

TcbTitulo& TcbTituloList::Items(int Index) const
{
    if (Index < 0 || Index >= Count())
        ErroIndice(Index);
    // The method is const but returns a mutable reference, so callers can change titles in place.
    return *FItems[static_cast<std::size_t>(Index)];
}

void TcbTituloList::SetItems(int Index, std::unique_ptr<TcbTitulo> ATitulo)
{
    if (Index < 0 || Index >= Count())
        ErroIndice(Index);
    // The title that was at Index is destroyed when its unique_ptr is replaced.
    FItems[static_cast<std::size_t>(Index)] = std::move(ATitulo);
}

int TcbTituloList::IndexOf(const TcbTitulo* ATitulo) const
{
    // Matches by address, not by content, so an equal copy is not found.
    for (int i = 0; i < Count(); ++i)
        if (FItems[static_cast<std::size_t>(i)].get() == ATitulo)
            return i;
    return -1;
}

int TcbTituloList::Remove(const TcbTitulo* ATitulo)
{
    // Erasing destroys the title, so ATitulo must not be used afterwards; a pointer not in the
    // list leaves it unchanged and gives -1.
    const int index = IndexOf(ATitulo);
    if (index >= 0)
        FItems.erase(FItems.begin() + index);
    return index;
}
