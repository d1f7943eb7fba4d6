/*
 * Writes and reads values, strings, buffers, streams and whole objects in a little-endian binary
 * form on an rtl::Stream. Typed calls reduce to EcrireOctets and LireOctets, and the sized
 * formatter adds a 32-bit length before buffers and streams. Objects are preceded by class names,
 * which reading resolves through a shared registry, so a class has to be registered before its
 * objects are read. Short reads of simple values show in the returned byte count, while a broken
 * object raises EReadError.
 */
#include "foundation/Serialisation.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

#include "platform/rtl/Exceptions.h"

namespace tvl {

TVL_DEFINIR_CLASSE(TCustomFormatter, TObjetInterfacable)
TVL_DEFINIR_CLASSE(TBinaryFormatter, TCustomFormatter, CreerInstance<TBinaryFormatter>)
TVL_DEFINIR_CLASSE(TBinaryFormatterWithSize, TBinaryFormatter, CreerInstance<TBinaryFormatterWithSize>)
TVL_DEFINIR_CLASSE(TQzStreamInfo, TBinaryFormatterWithSize, CreerInstance<TQzStreamInfo>)
TVL_DEFINIR_CLASSE(TCustomSerializable, TObjetInterfacable, CreerSerialisable<TCustomSerializable>,
                   CreerVierge<TCustomSerializable>)
TVL_DEFINIR_CLASSE(TCustomFormatSerialisation, TObjetInterfacable)
TVL_DEFINIR_CLASSE(TGestionnaireNomsDeClasse, TClasseFinalisable, nullptr, nullptr,
                   &TGestionnaireNomsDeClasse::Finaliser)
TVL_DEFINIR_CLASSE(TQzStream, TClasseNonInstanciable, CreerInstance<TQzStream>)

namespace {

// Serves twice in an object's header: as the class name it means a null object, as the writer name
// it means that the object serialises itself.
const char* const kNil = "NIL";
const char* const kErreurLecture = "Erreur de lecture du flux";

[[noreturn]] void ErreurLecture(const std::string& message = kErreurLecture) { throw rtl::EReadError(message); }

// Maps a width to the unsigned type that carries the bits; a type of another size does not
// compile.
template <size_t N> struct NonSigne;
template <> struct NonSigne<1> { using T = uint8_t; };
template <> struct NonSigne<2> { using T = uint16_t; };
template <> struct NonSigne<4> { using T = uint32_t; };
template <> struct NonSigne<8> { using T = uint64_t; };

// Copying the bits with memcpy lets a double take the same path as integers, and shifting makes
// the order independent of the host: 0x01020304 is written 04 03 02 01.
template <class T> void VersPetitBoutiste(T v, uint8_t* b) {
    using U = typename NonSigne<sizeof(T)>::T;
    U u;
    std::memcpy(&u, &v, sizeof u);
    for (size_t i = 0; i < sizeof u; ++i) b[i] = static_cast<uint8_t>(u >> (8 * i));
}
template <class T> T DepuisPetitBoutiste(const uint8_t* b) {
    using U = typename NonSigne<sizeof(T)>::T;
    U u = 0;
    for (size_t i = 0; i < sizeof u; ++i) u |= static_cast<U>(static_cast<U>(b[i]) << (8 * i));
    T v;
    std::memcpy(&v, &u, sizeof v);
    return v;
}

template <class T> int32_t EcrireValeur(TBinaryFormatter& f, T v) {
    uint8_t b[sizeof(T)];
    VersPetitBoutiste(v, b);
    return f.EcrireOctets(b, sizeof b);
}
// v changes only when all its bytes arrived; the caller compares the returned count with the size
// of the type.
template <class T> int32_t LireValeur(TBinaryFormatter& f, T& v) {
    uint8_t b[sizeof(T)] = {};
    const int32_t n = f.LireOctets(b, sizeof b);
    if (n == static_cast<int32_t>(sizeof b)) v = DepuisPetitBoutiste<T>(b);
    return n;
}

int64_t Restant(rtl::Stream* flux) { return flux ? flux->Remaining() : 0; }

} // namespace

// ---- Réel étendu

void DoubleVersEtendu(double v, uint8_t sortie[10]) noexcept {
    // The 80-bit format stores the leading 1 of the mantissa explicitly in bit 63, whereas a
    // double implies it. The 52 fraction bits therefore shift left by 11 to sit just below it.
    uint64_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    const uint16_t signe = (bits >> 63) ? 0x8000 : 0;
    const int e = static_cast<int>((bits >> 52) & 0x7FF);
    const uint64_t f = bits & ((uint64_t{1} << 52) - 1);
    uint16_t exposant = 0;
    uint64_t mantisse = 0;
    if (e == 0x7FF) {
        exposant = 0x7FFF;
        mantisse = (uint64_t{1} << 63) | (f << 11);
    } else if (e == 0) {
        if (f != 0) {
            // A subnormal is f * 2^-1074 and has no implied 1, so it is shifted until its top bit
            // reaches bit 63. For f = 1 the shift is 63 and the exponent 15309, that is 2^-1074
            // again.
            const int decalage = __builtin_clzll(f);
            mantisse = f << decalage;
            exposant = static_cast<uint16_t>(63 - 1074 - decalage + 16383);
        }
    } else {
        // Swaps the exponent bias: 1.0 has e = 1023, which gives 16383 and a mantissa with only
        // bit 63 set.
        exposant = static_cast<uint16_t>(e - 1023 + 16383);
        mantisse = (uint64_t{1} << 63) | (f << 11);
    }
    // The mantissa fills bytes 0 to 7, and the sign with the exponent bytes 8 and 9.
    VersPetitBoutiste(mantisse, sortie);
    VersPetitBoutiste(static_cast<uint16_t>(exposant | signe), sortie + 8);
}

double EtenduVersDouble(const uint8_t entree[10]) noexcept {
    const uint64_t mantisse = DepuisPetitBoutiste<uint64_t>(entree);
    const uint16_t se = DepuisPetitBoutiste<uint16_t>(entree + 8);
    const bool negatif = se & 0x8000;
    const int exposant = se & 0x7FFF;
    // In the general case the mantissa is an integer with 63 fraction bits, hence the extra -63:
    // 1.0 is 2^63 * 2^-63. The conversion rounds to the precision of a double. For the maximal
    // exponent, the shift by 1 drops the explicit leading bit so that only the fraction separates
    // infinity from NaN.
    double v;
    if (exposant == 0x7FFF)
        v = (mantisse << 1) == 0 ? std::numeric_limits<double>::infinity() : std::numeric_limits<double>::quiet_NaN();
    else if (mantisse == 0)
        v = 0.0;
    else
        v = std::ldexp(static_cast<double>(mantisse), exposant - 16383 - 63);
    // Negating, rather than subtracting from zero, preserves -0.0.
    return negatif ? -v : v;
}

// ---- TCustomFormatter

TCustomFormatter::TCustomFormatter(rtl::Stream* flux) : flux_(flux), possedeFlux_(flux == nullptr) {
    // possedeFlux_ was decided from the parameter, so it stays true for this stream and the
    // destructor frees it; a stream passed in remains the caller's.
    if (!flux_) flux_ = new rtl::MemoryStream();
}

TCustomFormatter::~TCustomFormatter() {
    if (possedeFlux_) delete flux_;
}

bool TCustomFormatter::GetInterface(const TGUID& iid, void** sortie) noexcept {
    if (iid == IFormatter::IID) {
        *sortie = static_cast<IFormatter*>(this);
        return true;
    }
    return TObjetInterfacable::GetInterface(iid, sortie);
}

// ---- TBinaryFormatter

int32_t TBinaryFormatter::EcrireOctets(const void* buffer, int32_t nombre) {
    // A zero or negative count returns 0 without touching the stream.
    return nombre > 0 ? flux_->Write(buffer, nombre) : 0;
}
int32_t TBinaryFormatter::LireOctets(void* buffer, int32_t nombre) {
    return nombre > 0 ? flux_->Read(buffer, nombre) : 0;
}

int64_t TBinaryFormatter::GetPosition() { return flux_->Position(); }
void TBinaryFormatter::SetPosition(int32_t position) { flux_->SetPosition(position); }

int32_t TBinaryFormatter::EcrireBuffer(const void* buffer, int32_t nombre) { return EcrireOctets(buffer, nombre); }
int32_t TBinaryFormatter::LireBuffer(void* buffer, int32_t nombre) { return LireOctets(buffer, nombre); }

int32_t TBinaryFormatter::EcrireBooleen(bool v) { return EcrireValeur<uint8_t>(*this, v ? 1 : 0); }
int32_t TBinaryFormatter::LireBooleen(bool& v) {
    uint8_t b = 0;
    const int32_t n = LireValeur(*this, b);
    // Any non-zero byte reads as true; v keeps its value when no byte could be read.
    if (n == 1) v = b != 0;
    return n;
}
int32_t TBinaryFormatter::EcrireOctet(uint8_t v) { return EcrireValeur(*this, v); }
int32_t TBinaryFormatter::LireOctet(uint8_t& v) { return LireValeur(*this, v); }
int32_t TBinaryFormatter::EcrireCaractere(char v) { return EcrireValeur(*this, v); }
int32_t TBinaryFormatter::LireCaractere(char& v) { return LireValeur(*this, v); }
int32_t TBinaryFormatter::EcrireMot(uint16_t v) { return EcrireValeur(*this, v); }
int32_t TBinaryFormatter::LireMot(uint16_t& v) { return LireValeur(*this, v); }
int32_t TBinaryFormatter::EcrireEntier(int32_t v) { return EcrireValeur(*this, v); }
int32_t TBinaryFormatter::LireEntier(int32_t& v) { return LireValeur(*this, v); }
int32_t TBinaryFormatter::EcrireInt64(int64_t v) { return EcrireValeur(*this, v); }
int32_t TBinaryFormatter::LireInt64(int64_t& v) { return LireValeur(*this, v); }
int32_t TBinaryFormatter::EcrireEntier8(int8_t v) { return EcrireValeur(*this, v); }
int32_t TBinaryFormatter::LireEntier8(int8_t& v) { return LireValeur(*this, v); }
int32_t TBinaryFormatter::EcrireEntier16(int16_t v) { return EcrireValeur(*this, v); }
int32_t TBinaryFormatter::LireEntier16(int16_t& v) { return LireValeur(*this, v); }
int32_t TBinaryFormatter::EcrireCardinal(uint32_t v) { return EcrireValeur(*this, v); }
int32_t TBinaryFormatter::LireCardinal(uint32_t& v) { return LireValeur(*this, v); }
int32_t TBinaryFormatter::EcrireDouble(double v) { return EcrireValeur(*this, v); }
int32_t TBinaryFormatter::LireDouble(double& v) { return LireValeur(*this, v); }

int32_t TBinaryFormatter::EcrireEtendu(double v) {
    uint8_t b[10];
    DoubleVersEtendu(v, b);
    return EcrireOctets(b, 10);
}
int32_t TBinaryFormatter::LireEtendu(double& v) {
    uint8_t b[10];
    const int32_t n = LireOctets(b, 10);
    if (n == 10) v = EtenduVersDouble(b);
    return n;
}

// The flag is needed because -1 may also be a length actually stored in the stream.
int32_t TBinaryFormatter::LireLongueur(bool& lue) {
    int32_t l = 0;
    lue = LireValeur(*this, l) == 4;
    return lue ? l : -1;
}

// The result counts the bytes after the length: "abc" puts 7 bytes in the stream and returns 3. It
// is -1 when the length itself could not be written.
int32_t TBinaryFormatter::EcrireChaine(const std::string& v) {
    const int32_t l = static_cast<int32_t>(v.size());
    if (EcrireValeur(*this, l) != 4) return -1;
    return l <= 0 ? l : EcrireOctets(v.data(), l);
}

int32_t TBinaryFormatter::LireChaine(std::string& v) {
    v.clear();
    bool lue;
    const int32_t l = LireLongueur(lue);
    if (!lue) return -1;
    if (l <= 0) return l;
    // Jamais plus que ce que le flux contient encore : une longueur absurde n'alloue rien d'énorme.
    const int64_t restant = Restant(flux_);
    // The stream is moved to its end and the count of skipped bytes returned, with v left empty. A
    // positive result therefore does not prove success; compare it with v.size().
    if (l > restant) {
        flux_->Seek(restant, rtl::SeekOrigin::Current);
        return static_cast<int32_t>(restant);
    }
    v.resize(static_cast<size_t>(l));
    const int32_t n = LireOctets(v.data(), l);
    if (n != l) v.clear();
    return n;
}

// The stored length counts 16-bit units but the result counts bytes: two characters write the
// length 2, then 4 bytes, and return 4.
int32_t TBinaryFormatter::EcrireChaineLarge(const std::u16string& v) {
    const int32_t l = static_cast<int32_t>(v.size());
    if (EcrireValeur(*this, l) != 4) return -1;
    if (l <= 0) return l;
    std::string octets(static_cast<size_t>(l) * 2, '\0');
    for (int32_t i = 0; i < l; ++i) VersPetitBoutiste<uint16_t>(v[static_cast<size_t>(i)], reinterpret_cast<uint8_t*>(&octets[static_cast<size_t>(2 * i)]));
    return EcrireOctets(octets.data(), 2 * l);
}

int32_t TBinaryFormatter::LireChaineLarge(std::u16string& v) {
    v.clear();
    bool lue;
    const int32_t l = LireLongueur(lue);
    if (!lue) return -1;
    if (l <= 0) return l;
    const int64_t restant = Restant(flux_);
    // The product is computed in 64 bits, since twice a large stored length would overflow 32.
    if (int64_t{l} * 2 > restant) {
        flux_->Seek(restant, rtl::SeekOrigin::Current);
        return static_cast<int32_t>(restant);
    }
    std::string octets(static_cast<size_t>(l) * 2, '\0');
    const int32_t n = LireOctets(octets.data(), 2 * l);
    if (n != 2 * l) return n;
    v.resize(static_cast<size_t>(l));
    for (int32_t i = 0; i < l; ++i)
        v[static_cast<size_t>(i)] = DepuisPetitBoutiste<uint16_t>(reinterpret_cast<const uint8_t*>(&octets[static_cast<size_t>(2 * i)]));
    return n;
}

int32_t TBinaryFormatter::EcrireFlux(rtl::Stream* source) {
    const int64_t taille = source ? source->Size() : 0;
    if (taille <= 0) return static_cast<int32_t>(taille);
    if (taille > std::numeric_limits<int32_t>::max()) return -1;
    // The source is copied whole whatever its position, which is lost. No length is written here.
    source->SetPosition(0);
    return static_cast<int32_t>(flux_->CopyFrom(*source, taille));
}

// Without a stored length, the only boundary is the stream itself: it is copied from its start,
// not from the current position. A null destination just yields the size and moves nothing.
int32_t TBinaryFormatter::LireFlux(rtl::Stream* destination) {
    const int64_t taille = flux_->Size();
    if (taille <= 0 || !destination) return static_cast<int32_t>(taille);
    flux_->SetPosition(0);
    destination->CopyFrom(*flux_, taille);
    return static_cast<int32_t>(taille);
}

// The layout is the class name, the writer class name or "NIL", then the content; LireObjet
// consumes the same sequence.
void TBinaryFormatter::EcrireObjet(TObjet* instance, ClasseRef classeEcriture) {
    if (!instance) {
        EcrireChaine(kNil);
        return;
    }
    ISerializable* s = Supports<ISerializable>(instance);
    if (!s) return;
    EcrireChaine(instance->ClassName());
    if (classeEcriture) {
        EcrireChaine(classeEcriture->nom);
        auto* ops = static_cast<const TOperationsFormatSerialisation*>(classeEcriture->operations);
        if (ops && ops->Ecrire) ops->Ecrire(instance, static_cast<IFormatter*>(this));
        return;
    }
    EcrireChaine(kNil);
    s->Ecrire(this, nullptr);
}

namespace {
std::string LireNom(TBinaryFormatter& f) {
    std::string nom;
    const int32_t n = f.LireChaine(nom);
    // An empty name is refused, and the comparison catches a truncated one, for which LireChaine
    // returns a positive count with an empty string.
    if (n <= 0 || static_cast<size_t>(n) != nom.size()) ErreurLecture();
    return nom;
}
} // namespace

// The class comes from the stream, not from the argument. With a writer class, that class both
// creates and fills the object; otherwise a blank instance is made and reads itself.
TObjet* TBinaryFormatter::LireObjet(ClasseRef) {
    const std::string nom = LireNom(*this);
    if (nom == kNil) return nullptr;
    ClasseRef c = TGestionnaireNomsDeClasse::ClasseParNom(nom, true);
    if (!c) ErreurLecture("Classe inconnue \"" + nom + "\"");
    const std::string nomEcriture = LireNom(*this);
    if (nomEcriture != kNil) {
        ClasseRef w = TGestionnaireNomsDeClasse::ClasseParNom(nomEcriture, true);
        auto* ops = w ? static_cast<const TOperationsFormatSerialisation*>(w->operations) : nullptr;
        if (!ops || !ops->CreerEtLire) ErreurLecture("Classe inconnue \"" + nomEcriture + "\"");
        return ops->CreerEtLire(c, static_cast<IFormatter*>(this));
    }
    if (!c->vierge) ErreurLecture("Classe non s\xE9rialisable \"" + nom + "\"");
    // Holds the instance until the end, so an exception during reading frees it; release then
    // hands it to the caller.
    std::unique_ptr<TObjet> o(c->vierge());
    ISerializable* s = Supports<ISerializable>(o.get());
    if (!s) ErreurLecture("Classe non s\xE9rialisable \"" + nom + "\"");
    s->Lire(this, nullptr);
    // Runs after reading, so the hook sees the restored content.
    o->ApresConstruction();
    return o.release();
}

// ---- TBinaryFormatterWithSize

int32_t TBinaryFormatterWithSize::EcrireBuffer(const void* buffer, int32_t nombre) {
    // The length is written but not counted in the result, so success is a result equal to nombre.
    if (EcrireValeur(*this, nombre) != 4) return -1;
    return EcrireOctets(buffer, nombre);
}

// Tolerates a stored block of another size. Stored 8, asked 4: 4 bytes are read, 4 skipped and 8
// returned. Stored 4, asked 8: 4 are read and returned, and the rest of the buffer is untouched.
// After a complete read, a result equal to nombre means that the sizes agree.
int32_t TBinaryFormatterWithSize::LireBuffer(void* buffer, int32_t nombre) {
    bool lue;
    const int32_t s = LireLongueur(lue);
    if (!lue) return -1;
    if (s == nombre) return LireOctets(buffer, nombre);
    const int32_t m = std::max(0, std::min(nombre, s));
    const int32_t lus = LireOctets(buffer, m);
    if (lus < m) return lus;
    // Skips the surplus so that the next read starts after the block, without going past the end
    // of the stream.
    if (s > nombre) flux_->Seek(std::min<int64_t>(int64_t{s} - nombre, Restant(flux_)), rtl::SeekOrigin::Current);
    return s;
}

int32_t TBinaryFormatterWithSize::EcrireFlux(rtl::Stream* source) {
    const int64_t taille = source ? source->Size() : 0;
    if (taille > std::numeric_limits<int32_t>::max()) return -1;
    // A null source still writes a length of 0, so LireFlux finds an empty block.
    if (EcrireValeur(*this, static_cast<int32_t>(taille)) != 4) return -1;
    return TBinaryFormatter::EcrireFlux(source);
}

int32_t TBinaryFormatterWithSize::LireFlux(rtl::Stream* destination) {
    bool lue;
    const int32_t s = LireLongueur(lue);
    if (!lue) return -1;
    if (s < 0) ErreurLecture();
    if (s == 0) return 0;
    int64_t copies;
    if (destination) {
        // Copies from the current position, so several blocks can follow one another in a stream.
        copies = destination->CopyFrom(*flux_, s);
    } else {
        const int64_t avant = flux_->Position();
        // With no destination the block is skipped, limited to what remains; the test below then
        // reports a truncated block in both cases.
        copies = std::min<int64_t>(s, Restant(flux_));
        flux_->SetPosition(avant + copies);
    }
    if (copies != s) ErreurLecture();
    return s;
}

// ---- TQzStreamInfo, TQzStream

bool TQzStreamInfo::EcrireInfo(const void* buffer, int32_t nombre) { return EcrireBuffer(buffer, nombre) == nombre; }
bool TQzStreamInfo::LireInfo(void* buffer, int32_t nombre) { return LireBuffer(buffer, nombre) == nombre; }

bool TQzStream::EcrireBloc(rtl::Stream* flux, const void* buffer, int32_t nombre) {
    // The formatter lasts for one call and does not own a non-null flux, so successive blocks
    // continue at the position where the previous one stopped.
    TBinaryFormatterWithSize f(flux);
    return f.EcrireBuffer(buffer, nombre) == nombre;
}

bool TQzStream::LireBloc(rtl::Stream* flux, void* buffer, int32_t nombre) {
    TBinaryFormatterWithSize f(flux);
    return f.LireBuffer(buffer, nombre) == nombre;
}

// ---- TCustomSerializable, TCustomFormatSerialisation

void TCustomSerializable::Ecrire(IFormatter*, ClasseRef) {}
// Both defaults do nothing: an object that keeps them leaves only its names in the stream.
void TCustomSerializable::Lire(IFormatter*, ClasseRef) {}

bool TCustomSerializable::GetInterface(const TGUID& iid, void** sortie) noexcept {
    if (iid == ISerializable::IID) {
        *sortie = static_cast<ISerializable*>(this);
        return true;
    }
    return TObjetInterfacable::GetInterface(iid, sortie);
}

bool TCustomFormatSerialisation::GetInterface(const TGUID& iid, void** sortie) noexcept {
    if (iid == IFormatSerialisation::IID) {
        *sortie = static_cast<IFormatSerialisation*>(this);
        return true;
    }
    return TObjetInterfacable::GetInterface(iid, sortie);
}

// ---- Registre des noms de classe

namespace {
// Created by the first registration and destroyed by Finaliser; until then lookups give nullptr.
TAssociationStringClass* registreNoms = nullptr;
}

void TGestionnaireNomsDeClasse::EnregistrerClasse(ClasseRef classe) {
    if (!classe) return;
    if (!registreNoms) registreNoms = new TAssociationStringClass(false, false);
    // The key is the name that LireObjet finds in the stream, so renaming a class makes streams
    // written earlier unreadable unless the old name is also known.
    registreNoms->Affecter(classe->nom, classe);
}

ClasseRef TGestionnaireNomsDeClasse::ClasseParNom(const std::string& nom, bool) {
    return registreNoms ? registreNoms->Valeur(nom) : nullptr;
}

void TGestionnaireNomsDeClasse::Finaliser() {
    delete registreNoms;
    // Reset so that later lookups return nullptr and a new registration builds a fresh table.
    registreNoms = nullptr;
}

// Has the registry's class recorded for finalisation; its definition above supplies Finaliser as
// the function that frees the table.
void InitialiserSerialisation() { EnregistrerClasseFinalisable(TGestionnaireNomsDeClasse::Classe()); }

} // namespace tvl
