// Orders and what they travel on: network identifiers, serialisable objects with their published
// parameters, writer classes and the byte layout of requests and answers, declarations,
// interlocutors, and an order carried out on the test table of the record-file layer.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "FixtureReseau.h"
#include "foundation/Temporaires.h"
#include "platform/rtl/Exceptions.h"
#include "recordstore/OrdresReseau.h"
#include "recordstore/Stockage.h"

namespace tvl {
namespace {

// ---- Fixtures

// A network object with one value as its content.
class TObjetReseauEssai : public TCustomSerializable, public IObjetReseau, public ISerializableContenu {
    TVL_CLASSE(TObjetReseauEssai)
public:
    TObjetReseauEssai() = default;
    explicit TObjetReseauEssai(TVierge v) : TCustomSerializable(v) {}
    TIdentifiantReseau Id;
    int32_t Valeur = 0;
    // Copies the identifier and nothing more: the registry is not told. A test can therefore give
    // two objects the same identifier and decide itself which of them is registered.
    void SetIdentifiant(const TIdentifiantReseau& i) override { Id = i; }
    void GetIdentifiant(TIdentifiantReseau& i) override { i = Id; }
    void Declarer(TDeclarationObjetsReseau*) override {}
    void Parametrer(TDeclarationObjetsReseau*) override {}
    // The identifier goes first in both forms, and Valeur follows unless the object is written by
    // reference. Lire takes the same branch on the same class; if the two differed, the next item
    // in the stream would be read from the wrong byte.
    void Ecrire(IFormatter* f, ClasseRef c) override {
        EcrireIdentifiant(Id, f);
        if (c != TFSObjetParReference::Classe()) f->EcrireEntier(Valeur);
    }
    void Lire(IFormatter* f, ClasseRef c) override {
        LireIdentifiant(Id, f);
        if (c != TFSObjetParReference::Classe()) f->LireEntier(Valeur);
    }
    void EcrireReference(IFormatter* f) override { EcrireIdentifiant(Id, f); }
    void LireReference(IFormatter* f) override { LireIdentifiant(Id, f); }
    // Valeur alone, without the identifier. ReferencesEtContenu relies on the identifier having
    // been read before this content, since that is how the live object to fill is found.
    void EcrireContenu(IFormatter* f) override { f->EcrireEntier(Valeur); }
    void LireContenu(IFormatter* f) override { f->LireEntier(Valeur); }
    bool GetInterface(const TGUID& iid, void** sortie) noexcept override {
        // The cast to the interface comes before the conversion to void*, because each interface
        // base may sit at its own offset in the object. Storing plain this would give the caller a
        // pointer that does not match the interface it asked for. Identifiers not listed here go
        // to the base class.
        if (iid == IObjetReseau::IID) return (*sortie = static_cast<IObjetReseau*>(this)), true;
        if (iid == ISerializableContenu::IID) return (*sortie = static_cast<ISerializableContenu*>(this)), true;
        if (iid == ISerializableParReference::IID)
            return (*sortie = static_cast<ISerializableParReference*>(this)), true;
        return TCustomSerializable::GetInterface(iid, sortie);
    }
};
TVL_DEFINIR_CLASSE(TObjetReseauEssai, TCustomSerializable, CreerSerialisable<TObjetReseauEssai>,
                   CreerVierge<TObjetReseauEssai>)

// Sets the value of a record of the test table, found by its ident.
class TOrdreModifierValeurEssai : public TOrdreReseau {
    TVL_CLASSE(TOrdreModifierValeurEssai)
public:
    explicit TOrdreModifierValeurEssai(TVierge v) : TOrdreReseau(v) {}
    TOrdreModifierValeurEssai(uint32_t ident, int32_t valeur,
                              std::unique_ptr<TArrayOfInterlocuteur> interlocuteurs = nullptr)
        : TOrdreReseau(std::move(interlocuteurs)) {
        // The ranks are those of kParametresModifier: 0 is the CARDINAL IdentEssai, 1 the INTEGER
        // Valeur. An accessor of the other type raises EInvalidCast, so a change in that table has
        // to be followed here and in the two getters.
        SetCardinal(0, ident);
        SetInteger(1, valeur);
    }
    uint32_t IdentEssai() { return GetCardinal(0); }
    int32_t Valeur() { return GetInteger(1); }
    // Gives nullptr on success, otherwise a new error that the caller must delete. Both failures
    // set r and fall through to the single unlock at the end; a return placed inside a branch
    // would leave the base locked.
    TErreur* Executer() override {
        // Counted before anything can fail, so that a refused execution counts too. Comportements
        // depends on it: it runs orders on an empty table and still expects the count to rise.
        ++executions;
        // The bracket opens before the search, so that finding the record, changing it and storing
        // it happen under one lock.
        ReseauVerrouillerBase(true, 1);
        TErreur* r = nullptr;
        if (!essai::Trouver(IdentEssai())) {
            r = new TErreur("Impossible de modifier un article inexistant ");
        } else {
            auto* e = reinterpret_cast<essai::Enreg*>(essai::Table);
            e->Valeur = Valeur();
            // The change is announced to the other stations and the base marked modified only once
            // the record is stored. A failed store gives an error and leaves both the notices and
            // the mark as they were.
            if (StockageModifierRecord(essai::Table)) {
                ReseauSignalerModification(kOperationModification, essai::IndexRegistre, e->CleFichier);
                FichierBaseDonnees.MarquerBaseModifiee();
            } else {
                r = new TErreur("Affectation Essai impossible");
            }
        }
        ReseauDeverrouillerBase(false);
        return r;
    }
    // One count for the whole process, kept from one test to the next: set it to 0 before
    // comparing it with a number.
    static inline int executions = 0;
};
TVL_DEFINIR_CLASSE(TOrdreModifierValeurEssai, TOrdreReseau, nullptr, CreerVierge<TOrdreModifierValeurEssai>)

// A creation: its new ident travels in the answer only.
class TOrdreCreerEssai : public TOrdreReseau {
    TVL_CLASSE(TOrdreCreerEssai)
public:
    explicit TOrdreCreerEssai(TVierge v) : TOrdreReseau(v) {}
    // Sets rank 1 only. Rank 0, the new ident, keeps its initial 0 until somebody sets it, as the
    // tests do in place of a real creation.
    explicit TOrdreCreerEssai(int32_t valeur) { SetInteger(1, valeur); }
    TErreur* Executer() override { return nullptr; }
};
TVL_DEFINIR_CLASSE(TOrdreCreerEssai, TOrdreReseau, nullptr, CreerVierge<TOrdreCreerEssai>)

constexpr TParametreOrdre kParametresModifier[] = {{"IdentEssai", "CARDINAL", tkInteger}, {"Valeur", "INTEGER", tkInteger}};
// The position in the array is the rank used by the accessors. NouvelIdent is marked for the
// answer, so a request leaves it out; Valeur names no direction and travels in the request only,
// as the byte layouts below show.
constexpr TParametreOrdre kParametresCreer[] = {{"NouvelIdent", "CARDINAL", tkInteger, kSensReponse},
                                                {"Valeur", "INTEGER", tkInteger}};

// Called by the fixtures and by the plain tests that need these classes, so that any test can run
// alone or in any order. The flag makes the declarations once per process, whoever comes first.
void DeclarerOrdresEssai() {
    static bool fait = false;
    if (fait) return;
    fait = true;
    DeclarerParametresOrdre(TOrdreModifierValeurEssai::Classe(), kParametresModifier);
    DeclarerParametresOrdre(TOrdreCreerEssai::Classe(), kParametresCreer);
    DeclarerClasseSerialisable(TObjetReseauEssai::Classe());
}

// A string as the formatter writes it: its length on four bytes, low byte first, then the
// characters. "NIL" gives 3, 0, 0, 0, 'N', 'I', 'L'. Only the low length byte is filled, so the
// text must stay within 255 bytes.
std::vector<uint8_t> Chaine(const std::string& s) {
    std::vector<uint8_t> o{uint8_t(s.size()), 0, 0, 0};
    o.insert(o.end(), s.begin(), s.end());
    return o;
}
// Joins the parts end to end with nothing between them. In the calls a braced part is a list of
// byte values: {0} is one zero byte and {0, 0, 0, 0} is four, not a size.
std::vector<uint8_t> Octets(std::initializer_list<std::vector<uint8_t>> parts) {
    std::vector<uint8_t> o;
    for (const auto& p : parts) o.insert(o.end(), p.begin(), p.end());
    return o;
}
// The bytes are returned as a copy, since the stream ends with this function. A null mode writes
// the object without choosing a writer class, as the declarations test does.
std::vector<uint8_t> Ecrit(TObjet* o, ClasseRef mode) {
    rtl::MemoryStream flux;
    TBinaryFormatter f(&flux);
    f.EcrireObjet(o, mode);
    return flux.Bytes();
}
// Who owns the result depends on the mode that was written. A request, an answer or a declaration
// gives a new object for the caller to delete; a network object by reference or by content gives
// the registered live one, which must not be deleted, or nullptr for an unknown reference.
TObjet* Relu(const std::vector<uint8_t>& octets) {
    rtl::MemoryStream flux(octets);
    TBinaryFormatter f(&flux);
    TObjet* o = f.LireObjet(nullptr);
    // Catches a reader that stops early, which a comparison of the resulting object alone would
    // miss. It is not reached when LireObjet throws.
    EXPECT_EQ(flux.Position(), flux.Size()) << "the whole stream is read";
    return o;
}

// Interlocutor types are process globals: every test starts with none.
class Ordres : public ::testing::Test {
protected:
    void SetUp() override {
        DeclarerOrdresEssai();
        TGestionnaireTypesInterlocuteur::Finaliser();
    }
    void TearDown() override { TGestionnaireTypesInterlocuteur::Finaliser(); }
    // The pointer is returned without ownership: the interlocutor belongs to its type, and
    // Finaliser in TearDown disposes of it. Two calls get the same type, hence two interlocutors
    // in one list. The local behaviour makes orders run here instead of being sent.
    TInterlocuteurReseau* InterlocuteurLocal() {
        TTypeInterlocuteur* t = TGestionnaireTypesInterlocuteur::TypeInterlocuteur(TTypeInterlocuteur::Classe());
        auto* i = new TInterlocuteurReseau(t, nullptr);
        i->Comportement = TComportementLocal::Classe();
        return i;
    }
};

// ---- Network identifiers

TEST(IdentificationReseau, Registre) {
    // The registry is shared by the whole process, so it is emptied first in case another test
    // left entries in it.
    TGestionnaireIdentificationReseau::Finaliser();
    EXPECT_EQ(TGestionnaireIdentificationReseau::Trouver(TIdentifiantReseau{}), nullptr);
    TObjetReseauEssai a, b, sans;
    // Registering an object whose identifier is null gives it a new one, which is why a.Id is
    // filled on the next line.
    ASSERT_TRUE(TGestionnaireIdentificationReseau::Enregistrer(&a));
    EXPECT_FALSE(a.Id.EstNul());
    EXPECT_EQ(TGestionnaireIdentificationReseau::Trouver(a.Id), &a);
    // This class does not offer IObjetReseau, so there is no identifier to read or set and
    // registration is refused.
    TObjetInterfacable pasReseau;
    EXPECT_FALSE(TGestionnaireIdentificationReseau::Enregistrer(&pasReseau));
    // the same identifier given to a second object: the second one wins
    b.Id = a.Id;
    // Kept apart because the Desenregistrer call on a resets a.Id, and the entry must still be
    // looked up afterwards.
    const TIdentifiantReseau id = a.Id;
    ASSERT_TRUE(TGestionnaireIdentificationReseau::Enregistrer(&b));
    // The entry now designates b, so the call reports false and leaves it in place; a loses its
    // identifier all the same.
    EXPECT_FALSE(TGestionnaireIdentificationReseau::Desenregistrer(&a));
    EXPECT_TRUE(a.Id.EstNul());
    EXPECT_EQ(TGestionnaireIdentificationReseau::Trouver(id), &b);
    // an object without identifier leaves the registry alone
    EXPECT_FALSE(TGestionnaireIdentificationReseau::Desenregistrer(&sans));
    EXPECT_EQ(TGestionnaireIdentificationReseau::Trouver(id), &b);
    EXPECT_TRUE(TGestionnaireIdentificationReseau::Desenregistrer(&b));
    EXPECT_EQ(TGestionnaireIdentificationReseau::Trouver(id), nullptr);
}

TEST(IdentificationReseau, OrdreDesIdentifiants) {
    TIdentifiantReseau a, b;
    // Octets[7] is the top byte of the first eight when read low byte first. As a signed number
    // a's first half is -2^63 and b's is 1, so a comes first. Read as unsigned, a would be 2^63
    // and the order would be reversed.
    a.Octets[7] = 0x80;  // negative first half
    b.Octets[0] = 1;
    EXPECT_TRUE(a < b);
    EXPECT_FALSE(b < a);
}

// By reference an object is read as the live one; content with no live object fails the read
// instead of leaving its bytes in the stream.
TEST(IdentificationReseau, ReferencesEtContenu) {
    DeclarerOrdresEssai();
    TObjetReseauEssai vivant;
    TGestionnaireIdentificationReseau::Enregistrer(&vivant);
    TObjetReseauEssai copie;
    // copie takes the identifier without being registered, so whatever is written from it resolves
    // to vivant when read. Its 42 against vivant's 0 shows whether the value travelled.
    copie.Id = vivant.Id;
    copie.Valeur = 42;
    EXPECT_EQ(Relu(Ecrit(&copie, TFSObjetParReference::Classe())), &vivant);
    EXPECT_EQ(vivant.Valeur, 0);
    // Same identifier, but now the value follows it: the reader finds vivant and loads the content
    // into it, so 0 becomes 42 without a new object.
    EXPECT_EQ(Relu(Ecrit(&copie, TFSContenuObjet::Classe())), &vivant);
    EXPECT_EQ(vivant.Valeur, 42);

    TObjetReseauEssai inconnu;
    // An identifier that no registered object has. By reference this reads as nullptr with the
    // stream fully consumed; by content there is no object to load the value into, hence the
    // exception below.
    NouvelIdentifiant(inconnu.Id);
    EXPECT_EQ(Relu(Ecrit(&inconnu, TFSObjetParReference::Classe())), nullptr);
    const auto contenu = Ecrit(&inconnu, TFSContenuObjet::Classe());
    rtl::MemoryStream flux(contenu);
    TBinaryFormatter f(&flux);
    EXPECT_THROW(f.LireObjet(nullptr), rtl::EReadError);
    // The registry holds the address of an object on the stack, so the entry has to go before the
    // object does.
    TGestionnaireIdentificationReseau::Desenregistrer(&vivant);
}

// ---- Serialisable objects and published parameters

TEST_F(Ordres, TemporaireEtNumeros) {
    std::unique_ptr<TOrdreModifierValeurEssai> a(new TOrdreModifierValeurEssai(1, 2));
    std::unique_ptr<TOrdreModifierValeurEssai> b(new TOrdreModifierValeurEssai(1, 2));
    EXPECT_TRUE(a->Temporaire);
    EXPECT_TRUE(a->EstEnregistre());
    EXPECT_EQ(b->Numero, a->Numero + 1);
    // Kept only to be compared with the collector's entries after the order is destroyed; it is
    // not dereferenced. A negative rank means that the destructor took the order off the list.
    TOrdreModifierValeurEssai* brut = a.get();
    a.reset();
    EXPECT_LT(TRamasseMiettes::IndexDe(brut), 0);
    // a rank of another type raises, as an invalid cast
    EXPECT_THROW(b->GetInteger(0), rtl::EInvalidCast);
    // The order has two parameters, so rank 7 does not exist; it raises the same exception as a
    // wrong type.
    EXPECT_THROW(b->GetCardinal(7), rtl::EInvalidCast);
}

TEST_F(Ordres, DefinirSens) {
    TParametrePublieReseau p;
    p.DefinirSens(kSensRequete, nullptr);
    const auto avant = p.Formats;
    // 0 and 4 are not accepted as directions: the call is ignored whole, and the format given with
    // it does not replace the earlier one.
    p.DefinirSens(0, TFSContenuObjet::Classe());
    p.DefinirSens(4, TFSContenuObjet::Classe());
    EXPECT_EQ(p.Formats, avant);
    EXPECT_TRUE(p.Voyage(TFSModeRequete::Classe()));
    EXPECT_FALSE(p.Voyage(TFSModeReponse::Classe()));
    // A new direction replaces the previous one rather than adding to it: the parameter stops
    // travelling in requests.
    p.DefinirSens(kSensReponse, nullptr);
    EXPECT_FALSE(p.Voyage(TFSModeRequete::Classe()));
    EXPECT_TRUE(p.Voyage(TFSModeReponse::Classe()));
    p.DefinirSens(kSensLesDeux, TFSObjetParReference::Classe());
    EXPECT_EQ(p.Formats.at(TFSModeRequete::Classe()), TFSObjetParReference::Classe());
    EXPECT_EQ(p.Formats.at(TFSModeReponse::Classe()), TFSObjetParReference::Classe());
}

TEST_F(Ordres, Trace) {
    std::unique_ptr<TOrdreModifierValeurEssai> o(new TOrdreModifierValeurEssai(9, -4));
    const std::string t = o->Tracer();
    EXPECT_NE(t.find("TOrdreModifierValeurEssai"), std::string::npos);
    EXPECT_NE(t.find("-4"), std::string::npos);
    // The switch belongs to the order's own trace interface. Once it is off, all three entry
    // points give an empty text, and the last two take a null tracer.
    o->GetTracable()->SetTraceActive(false);
    EXPECT_EQ(o->Tracer(), "");
    EXPECT_EQ(o->TracerAvecTraceur(0, nullptr), "");
    EXPECT_EQ(o->TracerParametres(0, nullptr), "");
}

// ---- Layout of requests and answers

TEST_F(Ordres, RequeteEtReponseOctetPourOctet) {
    std::unique_ptr<TOrdreModifierValeurEssai> m(new TOrdreModifierValeurEssai(7, -2));
    const std::vector<uint8_t> nom = Chaine("TOrdreModifierValeurEssai");
    // After the class name and the mode name, the parameters follow in rank order with no count
    // before them: name, five zero bytes, value. 7 is written 07 00 00 00 and -2 is FE FF FF FF.
    // With no count in the stream, both sides need the same parameter table.
    EXPECT_EQ(Ecrit(m.get(), TFSModeRequete::Classe()),
              Octets({nom, Chaine("TFSModeRequete"),
                      Chaine("IdentEssai"), {0, 0, 0, 0}, {0}, {7, 0, 0, 0},
                      Chaine("Valeur"), {0, 0, 0, 0}, {0}, {0xFE, 0xFF, 0xFF, 0xFF}}));
    // Neither parameter travels in an answer, so only the error is left, and a null error is
    // written as the string "NIL". A request has no such ending.
    EXPECT_EQ(Ecrit(m.get(), TFSModeReponse::Classe()), Octets({nom, Chaine("TFSModeReponse"), Chaine("NIL")}));

    std::unique_ptr<TOrdreCreerEssai> c(new TOrdreCreerEssai(5));
    // Four different bytes make the byte order visible: the answer holds 4, 3, 2, 1. The value is
    // set before the request is written too, so the request omits it because of its direction and
    // not because it is empty.
    c->SetCardinal(0, 0x01020304);
    const std::vector<uint8_t> nomC = Chaine("TOrdreCreerEssai");
    EXPECT_EQ(Ecrit(c.get(), TFSModeRequete::Classe()),
              Octets({nomC, Chaine("TFSModeRequete"), Chaine("Valeur"), {0, 0, 0, 0}, {0}, {5, 0, 0, 0}}));
    EXPECT_EQ(Ecrit(c.get(), TFSModeReponse::Classe()),
              Octets({nomC, Chaine("TFSModeReponse"), Chaine("NouvelIdent"), {0, 0, 0, 0}, {0}, {4, 3, 2, 1},
                      Chaine("NIL")}));
}

TEST_F(Ordres, AllerRetourDUneRequeteEtDUneReponse) {
    std::unique_ptr<TOrdreCreerEssai> c(new TOrdreCreerEssai(5));
    // A value other than the initial 0, so that reading back 0 from the request proves that the
    // ident stayed behind.
    c->SetCardinal(0, 99);
    std::unique_ptr<TObjet> lu(Relu(Ecrit(c.get(), TFSModeRequete::Classe())));
    auto* r = dynamic_cast<TOrdreCreerEssai*>(lu.get());
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->GetInteger(1), 5);
    EXPECT_EQ(r->GetCardinal(0), 0u);  // answer only: left initial
    // Reading does not draw from the counter that numbers constructed orders, and it brings no
    // interlocutors. The order is nevertheless temporary and registered with the collector, like a
    // constructed one.
    EXPECT_EQ(r->Numero, 0u);
    EXPECT_EQ(r->Interlocuteurs, nullptr);
    EXPECT_TRUE(r->Temporaire);
    EXPECT_TRUE(r->EstEnregistre());

    // an answer carries the new ident and the error
    c->Erreur = new TErreur("refus\xE9");
    std::unique_ptr<TObjet> rep(Relu(Ecrit(c.get(), TFSModeReponse::Classe())));
    auto* a = dynamic_cast<TOrdreCreerEssai*>(rep.get());
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->GetCardinal(0), 99u);
    EXPECT_EQ(a->GetInteger(1), 0);
    ASSERT_NE(a->Erreur, nullptr);
    // The accented letter is the single byte E9 on both sides: the message travels byte for byte,
    // without conversion.
    EXPECT_EQ(a->Erreur->GetMessage(), "refus\xE9");
    EXPECT_TRUE(a->Erreur->EstEnregistre());
    // Both errors are freed by hand: the one the reader built and the one made for this test are
    // separate objects.
    delete a->Erreur;
    delete c->Erreur;
}

// A stream naming an order class that nobody registered fails, and a cut request fails whole.
TEST_F(Ordres, FluxIllisibles) {
    std::unique_ptr<TOrdreModifierValeurEssai> m(new TOrdreModifierValeurEssai(7, -2));
    auto octets = Ecrit(m.get(), TFSModeRequete::Classe());
    // Removes half of the four bytes of Valeur, the last item. The class, the mode and IdentEssai
    // can still be read, so the failure comes at the very end, and no half-filled order is
    // returned.
    octets.resize(octets.size() - 2);
    EXPECT_THROW(delete Relu(octets), rtl::EReadError);
    auto inconnu = Octets({Chaine("TOrdreInconnu"), Chaine("TFSModeRequete")});
    EXPECT_THROW(delete Relu(inconnu), rtl::EReadError);
}

// ---- Declarations

TEST(DeclarationsReseau, AllerRetourAppliquerExtraire) {
    DeclarerOrdresEssai();
    TObjetReseauEssai objet;
    TGestionnaireIdentificationReseau::Enregistrer(&objet);
    // The declaration takes the object's class name and current identifier when it is built, which
    // is why objet is registered first.
    TInfoDeclarationObjetReseau d(&objet);
    EXPECT_EQ(d.NomClasse, "TObjetReseauEssai");
    std::unique_ptr<TObjet> lu(Relu(Ecrit(&d, nullptr)));
    auto* r = dynamic_cast<TInfoDeclarationObjetReseau*>(lu.get());
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->NomClasse, "TObjetReseauEssai");
    EXPECT_EQ(r->Identifiant, objet.Id);

    // applying moves the registry entry to the declared identifier
    const TIdentifiantReseau ancien = objet.Id;
    NouvelIdentifiant(r->Identifiant);
    r->Appliquer(&objet);
    EXPECT_EQ(objet.Id, r->Identifiant);
    EXPECT_EQ(TGestionnaireIdentificationReseau::Trouver(ancien), nullptr);
    EXPECT_EQ(TGestionnaireIdentificationReseau::Trouver(r->Identifiant), &objet);

    // a list exists once read; extraction hands the declaration over
    TDeclarationObjetsReseau vide;
    std::unique_ptr<TCustomInfoDeclaration> refusee(new TInfoDeclarationObjetReseau(&objet));
    vide.Ajouter(refusee.get());  // a list never read has no storage: nothing is taken
    EXPECT_EQ(vide.Extraire(0), nullptr);
    EXPECT_EQ(vide.Nombre(), 0);
    std::unique_ptr<TCustomInfoDeclaration> perdue(new TInfoDeclarationObjetReseau(&objet));
    TArrayOfTObject tableau(32, true, false);
    TInfoDeclarationObjetReseau d1(&objet), d2(&objet);
    d2.NomClasse = "Autre";
    // d1 and d2 stay on the stack and serve only as a source. Reading the stream back builds new
    // objects, and those are what liste holds and what Extraire hands over.
    tableau.Ajouter(&d1);
    tableau.Ajouter(&d2);
    rtl::MemoryStream flux;
    TBinaryFormatter f(&flux);
    f.EcrireObjet(&tableau, nullptr);
    flux.SetPosition(0);
    TDeclarationObjetsReseau liste;
    liste.LireDeclaration(&f);
    ASSERT_EQ(liste.Nombre(), 2);
    // Two entries have ranks 0 and 1, so 2 is past the end: the result is nullptr and the list
    // keeps both.
    EXPECT_EQ(liste.Extraire(2), nullptr);
    std::unique_ptr<TCustomInfoDeclaration> derniere(liste.Extraire(1));
    ASSERT_NE(derniere, nullptr);
    EXPECT_EQ(static_cast<TInfoDeclarationObjetReseau*>(derniere.get())->NomClasse, "Autre");
    EXPECT_EQ(liste.Nombre(), 1);
    // the list travels whole through its writer class
    std::unique_ptr<TObjet> l2(Relu(Ecrit(&liste, TFSDeclarationObjet::Classe())));
    ASSERT_EQ(Transtyper<TDeclarationObjetsReseau>(l2.get())->Nombre(), 1);
    TGestionnaireIdentificationReseau::Desenregistrer(&objet);
}

// ---- Interlocutors

class TTypeEssai : public TTypeInterlocuteur {
    TVL_CLASSE(TTypeEssai)
};
TVL_DEFINIR_CLASSE(TTypeEssai, TTypeInterlocuteur, CreerInstance<TTypeEssai>)

class ConnecteurEssai : public TObjetInterfacable, public IConnecteurDeDonnee, public ITransactionnel {
public:
    // The flag affects SerialiserTransaction alone, which then makes a new error per call for the
    // caller to own. ValiderTransaction always succeeds, so a failure seen in a test comes from
    // the serialising step.
    explicit ConnecteurEssai(bool echoue) : echoue_(echoue) {}
    void SetIdentifiant(const TIdentifiantReseau&) override {}
    void GetIdentifiant(TIdentifiantReseau& i) override { i = {}; }
    void Declarer(TDeclarationObjetsReseau*) override {}
    void Parametrer(TDeclarationObjetsReseau*) override {}
    void DebuterTransaction() override { enTransaction = true; }
    void TerminerTransaction() override { enTransaction = false; }
    TErreur* SerialiserTransaction(IFormatter*) override { return echoue_ ? new TErreur("connecteur") : nullptr; }
    TErreur* ValiderTransaction() override { return nullptr; }
    bool EnTransaction() override { return enTransaction; }
    bool GetInterface(const TGUID& iid, void** sortie) noexcept override {
        if (iid == ITransactionnel::IID) return (*sortie = static_cast<ITransactionnel*>(this)), true;
        return TObjetInterfacable::GetInterface(iid, sortie);
    }
    bool enTransaction = false;

private:
    bool echoue_;
};

TEST_F(Ordres, TypesEtInterlocuteurs) {
    // an interlocutor made before its type is registered is in no list and cannot become current
    TTypeInterlocuteur autreType;
    std::unique_ptr<TInterlocuteurReseau> orphelin(new TInterlocuteurReseau(&autreType, nullptr));
    EXPECT_EQ(TGestionnaireTypesInterlocuteur::InscrireInterlocuteur(orphelin.get()), -1);

    TTypeInterlocuteur* t = TGestionnaireTypesInterlocuteur::TypeInterlocuteur(TTypeInterlocuteur::Classe());
    EXPECT_EQ(TGestionnaireTypesInterlocuteur::TypeInterlocuteur(TTypeInterlocuteur::Classe()), t);
    EXPECT_EQ(TGestionnaireTypesInterlocuteur::TrouverTypeParNom("TTypeInconnu"), nullptr);
    TInterlocuteurReseau* a = InterlocuteurLocal();
    TGestionnaireTypesInterlocuteur::DefinirInterlocuteurCourant(a);
    TTypeEssai horsRegistre;  // a type whose class was never requested
    // Its type is not in the registry, so Finaliser will not reach this interlocutor and the test
    // owns it. For the same reason it is refused as the current one, and a keeps its place.
    std::unique_ptr<TInterlocuteurReseau> b(new TInterlocuteurReseau(&horsRegistre, nullptr));
    TGestionnaireTypesInterlocuteur::DefinirInterlocuteurCourant(b.get());
    EXPECT_EQ(TGestionnaireTypesInterlocuteur::InterlocuteurCourant(), a);
    // registering the same interlocutor again gives its rank and keeps it alive
    EXPECT_EQ(t->AjouterInterlocuteur(a), 0);
    EXPECT_EQ(TGestionnaireTypesInterlocuteur::InscrireInterlocuteur(a), 0);
    ASSERT_EQ(t->Interlocuteurs.size(), 1u);
    EXPECT_EQ(a->TypeInterlocuteur, t);

    // without an implementation object: sending is a no-op, the remote operation an error
    EXPECT_EQ(a->EnvoyerRequete(nullptr), nullptr);
    std::unique_ptr<TErreur> e(a->EnvoyerOrdre(nullptr, ""));
    ASSERT_NE(e, nullptr);
    // The literal is cut after \xE9 because a hexadecimal escape takes in all the hex digits that
    // follow: joined, the next letter e would be read as part of the number.
    EXPECT_EQ(e->GetMessage(), "L'interface IInterlocuteurReseau n'est pas impl\xE9ment\xE9" "e par la classe NIL");
}

TEST_F(Ordres, Transactions) {
    TTypeInterlocuteur* t = TGestionnaireTypesInterlocuteur::TypeInterlocuteur(TTypeInterlocuteur::Classe());
    ConnecteurEssai bon(false), mauvais1(true), mauvais2(true);
    t->Connecteurs = {&bon};
    t->DebuterTransaction();
    EXPECT_TRUE(t->EnTransaction());
    EXPECT_TRUE(bon.enTransaction);
    EXPECT_EQ(t->ValiderTransaction(), nullptr);
    // A sound connector between two failing ones shows that validation goes on after the first
    // failure and gathers both errors under one parent. The parent's message names the serialising
    // step, not the method called.
    t->Connecteurs = {&mauvais1, &bon, &mauvais2};
    std::unique_ptr<TErreur> e(t->ValiderTransaction());
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->GetMessage(), "TTypeInterlocuteur : SerialiserTransaction");
    EXPECT_EQ(e->NombreFils(), 2);
    // The formatter made for the validation outlives it, even a failed one; TerminerTransaction is
    // what releases it.
    ASSERT_NE(t->Formateur, nullptr);
    t->TerminerTransaction();
    EXPECT_FALSE(t->EnTransaction());
    EXPECT_EQ(t->Formateur, nullptr);
    // The connectors are on the stack, while the type lives until Finaliser in TearDown: its list
    // must not keep their addresses.
    t->Connecteurs.clear();
}

// ---- Processing

TEST_F(Ordres, Comportements) {
    TInterlocuteurReseau* i1 = InterlocuteurLocal();
    TInterlocuteurReseau* i2 = InterlocuteurLocal();
    TGestionnaireTypesInterlocuteur::DefinirInterlocuteurCourant(i1);
    essai::Definir();  // empty table: every execution fails
    auto liste = std::make_unique<TArrayOfInterlocuteur>(TArrayOfInterlocuteur{i1, i2});
    std::unique_ptr<TOrdreModifierValeurEssai> o(new TOrdreModifierValeurEssai(1, 1, std::move(liste)));
    TOrdreModifierValeurEssai::executions = 0;
    // The order runs once per interlocutor in its list, here twice, and the errors become children
    // of one parent. The first failure does not stop the second run.
    std::unique_ptr<TErreur> e(o->Traiter(nullptr));
    EXPECT_EQ(TOrdreModifierValeurEssai::executions, 2);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->GetMessage(), "TOrdreReseau.TraiterParDefaut");
    ASSERT_EQ(e->NombreFils(), 2);
    EXPECT_EQ(static_cast<TErreur*>(e->Fils(0))->GetMessage(), "Impossible de modifier un article inexistant ");

    // nil and the default behaviour go the same road; the local one with no context runs the order
    std::unique_ptr<TOrdreModifierValeurEssai> p(new TOrdreModifierValeurEssai(1, 1));
    // Built without a list, the order took the current interlocutor, i1, as its only one.
    ASSERT_EQ(p->Interlocuteurs->size(), 1u);
    std::unique_ptr<TErreur> e2(p->Traiter(TComportementOrdreParDefaut::Classe()));
    ASSERT_NE(e2, nullptr);
    EXPECT_EQ(e2->NombreFils(), 1);
    // The local behaviour returns the error of Executer itself, with no parent around it, and
    // Erreur holds the same pointer. There is one object, so it is deleted once.
    TErreur* directe = p->Traiter(TComportementLocal::Classe());
    ASSERT_NE(directe, nullptr);
    EXPECT_EQ(p->Erreur, directe);
    delete directe;

    // undefined roads give an error tree rather than a crash
    std::unique_ptr<TErreur> e3(p->Traiter(TComportementEnvoiRequete::Classe()));
    ASSERT_NE(e3, nullptr);
    EXPECT_EQ(e3->GetMessage(),
              "Le comportement client serveur TComportementEnvoiRequete n'est pas impl\xE9ment\xE9 par la classe NIL");
    TGestionnaireTypesInterlocuteur::Finaliser();
    std::unique_ptr<TOrdreModifierValeurEssai> q(new TOrdreModifierValeurEssai(1, 1));
    std::unique_ptr<TErreur> e4(q->Traiter(nullptr));
    ASSERT_NE(e4, nullptr);
    EXPECT_EQ(e4->NombreFils(), 1);
    // Two runs for o, then one for p by default and one for p locally, make 4. The send without a
    // remote side and the order without an interlocutor failed before reaching Executer.
    EXPECT_EQ(TOrdreModifierValeurEssai::executions, 4);
    essai::Liberer();
}

class OrdresSurTable : public FixtureReseau {
protected:
    void SetUp() override {
        FixtureReseau::SetUp();
        DeclarerOrdresEssai();
        TGestionnaireTypesInterlocuteur::Finaliser();
        TTypeInterlocuteur* t = TGestionnaireTypesInterlocuteur::TypeInterlocuteur(TTypeInterlocuteur::Classe());
        auto* i = new TInterlocuteurReseau(t, nullptr);
        i->Comportement = TComportementLocal::Classe();
        TGestionnaireTypesInterlocuteur::DefinirInterlocuteurCourant(i);
        // Replaces the base's callback by a counter, so that a test can tell a marked base from an
        // unmarked one without saving anything.
        FichierBaseDonnees.MarquerBaseModifiee = [this] { ++marques; };
    }
    void TearDown() override {
        // The interlocutors go before the base fixture is taken down, the reverse of the order in
        // SetUp.
        TGestionnaireTypesInterlocuteur::Finaliser();
        FixtureReseau::TearDown();
    }
    int marques = 0;
};

// The road of every order of the program: default behaviour, the base's local interlocutor, an
// execution under the update bracket that journals the change and marks the base modified.
TEST_F(OrdresSurTable, OrdreExecuteLocalement) {
    Ecrire(Chemin("base.ESS"), Concat({SlotLibre(), Slot(1, 10), Slot(2, 20)}));
    ASSERT_TRUE(Connecter("A"));
    ASSERT_TRUE(ReseauVerrouillerBase(true, 1));
    // A second station is needed for a notice to have somebody to go to. The user table is changed
    // under the base lock, which is released before the order takes it again in Executer.
    TableUtilisateursBase.push_back({"ENS", "B", 0});
    ReseauDeverrouillerBase(false);

    std::unique_ptr<TOrdreModifierValeurEssai> o(new TOrdreModifierValeurEssai(2, 21));
    EXPECT_EQ(o->Traiter(nullptr), nullptr);
    EXPECT_EQ(o->Erreur, nullptr);
    EXPECT_EQ(essai::Contenu()[2], 21);
    EXPECT_EQ(marques, 1);
    EXPECT_EQ(ProfondeurVerrou, 0);
    // The file is compared whole: the record is rewritten in its own slot, and the free slot and
    // record 1 keep their bytes.
    EXPECT_EQ(Lire(Chemin("base.ESS")), Concat({SlotLibre(), Slot(1, 10), Slot(2, 21)}));
    const auto avis = AvisDuFichier();
    ASSERT_EQ(avis.size(), 1u);
    EXPECT_EQ(avis[0].Destinataire, "B");
    EXPECT_EQ(avis[0].Operation, kOperationModification);

    // an ident that no record has: an error, the base left unmarked, the bracket closed
    std::unique_ptr<TOrdreModifierValeurEssai> absent(new TOrdreModifierValeurEssai(77, 1));
    std::unique_ptr<TErreur> e(absent->Traiter(nullptr));
    ASSERT_NE(e, nullptr);
    ASSERT_EQ(e->NombreFils(), 1);
    EXPECT_EQ(static_cast<TErreur*>(e->Fils(0))->GetMessage(), "Impossible de modifier un article inexistant ");
    EXPECT_EQ(marques, 1);
    EXPECT_EQ(ProfondeurVerrou, 0);
    EXPECT_EQ(AvisDuFichier().size(), 1u);

    // An order recreated from a stream carries no interlocutors: it runs where one made here
    // would, instead of answering success without running.
    std::unique_ptr<TOrdreModifierValeurEssai> recree(new TOrdreModifierValeurEssai(TVierge{}));
    // Filled by rank, as a blank order has no constructor arguments; this stands for what reading
    // a request would have set.
    recree->SetCardinal(0, 1);
    recree->SetInteger(1, 11);
    // The unique_ptr takes whatever Traiter returns, so that an unexpected error is freed as well
    // as reported.
    EXPECT_EQ(std::unique_ptr<TErreur>(recree->Traiter(nullptr)), nullptr);
    EXPECT_EQ(essai::Contenu()[1], 11);
    EXPECT_EQ(marques, 2);
    TGestionnaireTypesInterlocuteur::Finaliser();
    std::unique_ptr<TOrdreModifierValeurEssai> nulle(new TOrdreModifierValeurEssai(TVierge{}));
    nulle->SetCardinal(0, 1);
    nulle->SetInteger(1, 12);
    std::unique_ptr<TErreur> sansInterlocuteur(nulle->Traiter(nullptr));
    ASSERT_NE(sansInterlocuteur, nullptr) << "no interlocutor at all: an error, not a silent success";
    // Still 11 and not 12: the order was refused before it touched the table.
    EXPECT_EQ(essai::Contenu()[1], 11);
}

} // namespace
} // namespace tvl
