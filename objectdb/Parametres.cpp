/*
 * Implements named, typed parameters, with their tracing, writing and reading, and a registry that
 * finds a parameter class from a type name. TCustomParametre handles what the kinds share, while
 * the TValeurs types supply Tracer, Ecrire and Lire for one kind of value. Ecrire and Lire must
 * stay mirror images, since data is read back in the order it was written. A temporary parameter
 * is entered in TRamasseMiettes when it is constructed, created by class or read, and its
 * destructor takes it out. InitialiserParametres must run before type names can be looked up.
 */
#include "objectdb/Parametres.h"

#include <memory>

#include "foundation/ArrayInstances.h"
#include "foundation/ArrayOfDomaine.h"
#include "foundation/Associations.h"
#include "foundation/BaseObjetsPourDonnees.h"
#include "foundation/FormateurDuree.h"
#include "foundation/Temporaires.h"
#include "platform/rtl/Exceptions.h"

namespace tvl {

TVL_DEFINIR_CLASSE(TCustomParametre, TCustomSerializable)


TCustomParametre::TCustomParametre(const std::string& nom, bool temporaire) {
    Temporaire = temporaire;
    if (Temporaire) Enregistrer();
    Nom = nom;
}

TCustomParametre::~TCustomParametre() {
    // Temporaire decides whether to unregister, so it must be true exactly when the parameter has
    // been registered; code that changes the flag must change the registration with it.
    if (Temporaire) Desenregistrer();
}

void TCustomParametre::Enregistrer() { TRamasseMiettes::Ajouter(this); }
void TCustomParametre::Desenregistrer() { TRamasseMiettes::Retirer(this); }
// Without a running service the answer is false, and the index is not asked for.
bool TCustomParametre::EstEnregistre() { return TRamasseMiettes::Service() && TRamasseMiettes::IndexDe(this) >= 0; }

void TCustomParametre::Ecrire(IFormatter* f, ClasseRef classeEcriture) {
    TCustomSerializable::Ecrire(f, classeEcriture);
    // Lire takes the same fields in the same order; a field added here must be added there at the
    // same place.
    f->EcrireChaine(Nom);
    f->EcrireEntier(Position);
    f->EcrireBooleen(Temporaire);
}

void TCustomParametre::Lire(IFormatter* f, ClasseRef classeEcriture) {
    TCustomSerializable::Lire(f, classeEcriture);
    Nom = LireChaineElement(f);
    Position = LireEntierElement(f);
    Temporaire = LireBooleenElement(f);
    // A parameter read back did not go through the constructor that registers temporaries, so it
    // is done here once the flag is known.
    if (Temporaire) Enregistrer();
}

// Only the name is taken over; Position and Temporaire describe this instance and stay unchanged.
void TCustomParametre::Assigner(TCustomParametre& source) { Nom = source.Nom; }

std::string TCustomParametre::TracerProprietes(TCustomTraceur*) { return {}; }
std::string TCustomParametre::TracerContenu(uint8_t, TCustomTraceur*) { return {}; }
std::string TCustomParametre::Tracer(uint8_t option, TCustomTraceur* traceur) {
    return TracerSelonModele(*this, TraceActive(), option, traceur);
}
std::string TCustomParametre::TexteDeTrace() { return TraceActive() ? Tracer(0, nullptr) : std::string(); }

ITracable* TCustomParametre::GetTracable() {
    // The delegate is made at the first request and then reused. The parameter owns it, so the
    // pointer is valid only as long as the parameter lives.
    if (!delegue_) delegue_ = std::make_unique<_TDELEGUE_TRACABLE_<TCustomParametre>>(this);
    return delegue_.get();
}

bool TCustomParametre::GetInterface(const TGUID& iid, void** sortie) noexcept {
    // ITracable is answered by the delegate and ITemporaire by the object itself; other
    // identifiers go to the base class.
    if (iid == ITracable::IID) {
        *sortie = static_cast<ITracable*>(GetTracable());
        return true;
    }
    if (iid == ITemporaire::IID) {
        *sortie = static_cast<ITemporaire*>(this);
        return true;
    }
    return TCustomSerializable::GetInterface(iid, sortie);
}

// Writes one "Parametre" block. A null texte gives a block with no value line, as
// TValeursInterface uses it, whereas an empty string still gives the line. A null traceur is
// replaced by the default one.
std::string TracerValeurParametre(const char* etiquette, const std::string* texte, TCustomTraceur* traceur) {
    TCustomTraceur* r = traceur ? traceur : TraceurParDefaut();
    std::string t = r->OuvrirBalise("Parametre", etiquette);
    r->SetNiveau(r->Niveau() + 1);
    if (texte) t += r->TracerValeur("Valeur", *texte);
    // The level is put back before the closing tag, so that the tag lines up with the opening one
    // and the caller finds its level unchanged.
    r->SetNiveau(r->Niveau() - 1);
    t += r->FermerBalise("Parametre");
    return t;
}

// ---- Registre des noms de type

namespace {
// Type name to parameter class. Created by the first registration and freed by Finaliser.
TAssociationStringClass* registre = nullptr;
}

TVL_DEFINIR_CLASSE(TAssociationNomClasse, TClasseFinalisable, nullptr, nullptr, TAssociationNomClasse::Finaliser)

void TAssociationNomClasse::Finaliser() {
    delete registre;
    // The reset makes a later lookup answer null instead of reading freed memory, and lets a new
    // registration start a fresh registry.
    registre = nullptr;
}

namespace {
std::string MajusculesParametres(const std::string& s) {
    std::string t = s;
    // Only the letters a to z change, for instance 'a' (97) into 'A' (65). Accented letters and
    // other bytes stay as they are, whatever the locale.
    for (char& c : t)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
    return t;
}
} // namespace

void EnregistrerTypeParametre(ClasseRef classe, const std::string& nomDeType) {
    if (!registre) registre = new TAssociationStringClass(false, false);
    // Names are stored in capitals, so "LongInt" is kept as "LONGINT".
    registre->Affecter(MajusculesParametres(nomDeType), classe);
}

// Null before the first registration and after Finaliser.
ClasseRef ClasseParametreDeType(const std::string& nomDeType) { return registre ? registre->Valeur(nomDeType) : nullptr; }

TCustomParametre* CreerParametre(ClasseRef classe, const std::string& nom, bool temporaire) {
    // The inheritance test must come before the static_cast below, which checks nothing. A null
    // class, or one that cannot create instances, also gives null.
    if (!classe || !classe->creer || !classe->HeriteDe(TCustomParametre::Classe())) return nullptr;
    auto* p = static_cast<TCustomParametre*>(classe->creer());
    p->Nom = nom;
    // The object is made without a name or a flag, so both are set here, and the flag goes with
    // the registration that the destructor will undo.
    p->Temporaire = temporaire;
    if (temporaire) p->Enregistrer();
    return p;
}

// ---- Opérations de valeur

#define TVL_DEFINIR_PARAMETRE(NomClasse)                                                                     \
    TVL_DEFINIR_CLASSE(NomClasse, TCustomParametre, CreerSerialisable<NomClasse>, CreerVierge<NomClasse>)

namespace {
std::string Texte(const char* etiquette, const std::string& valeur, TCustomTraceur* r) {
    return TracerValeurParametre(etiquette, &valeur, r);
}
} // namespace

std::string TValeursReferenceArticle::Tracer(const Valeur& v, TCustomTraceur* r) {
    // A null reference leaves no block at all in the trace. For any other, r is used directly and
    // must not be null, unlike in the kinds that go through TracerValeurParametre.
    if (EstReferenceNulle(v)) return {};
    std::string t = r->OuvrirBalise("Parametre", "TypeReferenceArticle");
    r->SetNiveau(r->Niveau() + 1);
    // la table n'y est pas nommée : rien ne l'a jamais tracée
    t += r->TracerValeur("Table", std::string());
    t += r->TracerValeur("IndiceArticle", std::to_string(v.IndiceArticle));
    r->SetNiveau(r->Niveau() - 1);
    t += r->FermerBalise("Parametre");
    return t;
}
// A row reference is not saved: nothing is written, and Lire consumes nothing and gives the null
// reference. The two must change together, or the values that follow would be read out of step.
void TValeursReferenceArticle::Ecrire(const Valeur&, IFormatter*, ClasseRef) {}
TypeReferenceArticle TValeursReferenceArticle::Lire(IFormatter*, ClasseRef) { return ReferenceArticleNulle; }

std::string TValeursInteger::Tracer(const Valeur& v, TCustomTraceur* r) { return Texte("INTEGER", std::to_string(v), r); }
void TValeursInteger::Ecrire(const Valeur& v, IFormatter* f, ClasseRef) { f->EcrireEntier(v); }
int32_t TValeursInteger::Lire(IFormatter* f, ClasseRef) { return LireEntierElement(f); }

std::string TValeursInterface::Tracer(const Valeur&, TCustomTraceur* r) { return TracerValeurParametre("Interface", nullptr, r); }
// As for row references, nothing is written or consumed, and an interface comes back null.
void TValeursInterface::Ecrire(const Valeur&, IFormatter*, ClasseRef) {}
IInterface* TValeursInterface::Lire(IFormatter*, ClasseRef) { return nullptr; }

// The object's own trace becomes the value text of the block.
std::string TValeursObject::Tracer(const Valeur& v, TCustomTraceur* r) { return Texte("TObject", TracerInstance(v, 1, r), r); }
void TValeursObject::Ecrire(const Valeur& v, IFormatter* f, ClasseRef classeEcriture) { f->EcrireObjet(v, classeEcriture); }
TObjet* TValeursObject::Lire(IFormatter* f, ClasseRef classeEcriture) {
    // L'objet lu n'appartient pas au paramètre : il part au ramasse-miettes.
    TObjet* o = f->LireObjet(classeEcriture);
    if (o) TRamasseMiettes::Ajouter(o);
    return o;
}

std::string TValeursBooleen::Tracer(const Valeur& v, TCustomTraceur* r) { return Texte("BOOLEAN", v ? "True" : "False", r); }
void TValeursBooleen::Ecrire(const Valeur& v, IFormatter* f, ClasseRef) { f->EcrireBooleen(v); }
bool TValeursBooleen::Lire(IFormatter* f, ClasseRef) { return LireBooleenElement(f); }

std::string TValeursCardinal::Tracer(const Valeur& v, TCustomTraceur* r) { return Texte("CARDINAL", std::to_string(v), r); }
void TValeursCardinal::Ecrire(const Valeur& v, IFormatter* f, ClasseRef) { f->EcrireCardinal(v); }
uint32_t TValeursCardinal::Lire(IFormatter* f, ClasseRef) { return LireCardinalElement(f); }

std::string TValeursDouble::Tracer(const Valeur& v, TCustomTraceur* r) { return Texte("Double", TexteReelGeneral(v), r); }
void TValeursDouble::Ecrire(const Valeur& v, IFormatter* f, ClasseRef) { f->EcrireDouble(v); }
double TValeursDouble::Lire(IFormatter* f, ClasseRef) { return LireDoubleElement(f); }

std::string TValeursDuree::Tracer(const Valeur& v, TCustomTraceur* r) {
    std::string t;
    TFormateurDureePourDebogage().DureeEnChaine(v.VersDuree(), t);
    return Texte("Duree", t, r);
}
// A duration takes one double in the data, which Lire wraps in a TypeDuree before converting it to
// the stored form.
void TValeursDuree::Ecrire(const Valeur& v, IFormatter* f, ClasseRef) { f->EcrireDouble(v.Valeur); }
TypeDureeStockee TValeursDuree::Lire(IFormatter* f, ClasseRef) {
    TypeDureeStockee d{};
    d.DepuisDuree(TypeDuree{LireDoubleElement(f)});
    return d;
}

std::string TValeursInt64::Tracer(const Valeur& v, TCustomTraceur* r) { return Texte("Int64", std::to_string(v), r); }
void TValeursInt64::Ecrire(const Valeur& v, IFormatter* f, ClasseRef) { f->EcrireInt64(v); }
int64_t TValeursInt64::Lire(IFormatter* f, ClasseRef) { return LireInt64Element(f); }

std::string TValeursReal::Tracer(const Valeur& v, TCustomTraceur* r) { return Texte("Real", TexteReelGeneral(v), r); }
void TValeursReal::Ecrire(const Valeur& v, IFormatter* f, ClasseRef) { f->EcrireDouble(v); }
double TValeursReal::Lire(IFormatter* f, ClasseRef) { return LireDoubleElement(f); }

std::string TValeursSingle::Tracer(const Valeur& v, TCustomTraceur* r) {
    return Texte("Single", TexteReelGeneral(static_cast<double>(v)), r);
}
// A float passes through the formatter as a double. Every float value has an exact double, so
// narrowing it again in Lire loses nothing.
void TValeursSingle::Ecrire(const Valeur& v, IFormatter* f, ClasseRef) { f->EcrireDouble(static_cast<double>(v)); }
float TValeursSingle::Lire(IFormatter* f, ClasseRef) { return static_cast<float>(LireDoubleElement(f)); }

std::string TValeursString::Tracer(const Valeur& v, TCustomTraceur* r) { return Texte("STRING", v, r); }
void TValeursString::Ecrire(const Valeur& v, IFormatter* f, ClasseRef) { f->EcrireChaine(v); }
std::string TValeursString::Lire(IFormatter* f, ClasseRef) { return LireChaineElement(f); }

std::string TValeursTDateTime::Tracer(const Valeur& v, TCustomTraceur* r) { return Texte("TDateTime", TexteDateHeure(v), r); }
void TValeursTDateTime::Ecrire(const Valeur& v, IFormatter* f, ClasseRef) { f->EcrireDouble(v); }
double TValeursTDateTime::Lire(IFormatter* f, ClasseRef) { return LireDoubleElement(f); }

std::string TValeursWideString::Tracer(const Valeur& v, TCustomTraceur* r) {
    // Only the trace goes through the single-byte text; Ecrire keeps the wide string.
    return Texte("WideString", TexteLargeEn1252(v), r);
}
void TValeursWideString::Ecrire(const Valeur& v, IFormatter* f, ClasseRef) { f->EcrireChaineLarge(v); }
std::u16string TValeursWideString::Lire(IFormatter* f, ClasseRef) { return LireChaineLargeElement(f); }

std::string TValeursIdent::Tracer(const Valeur& v, TCustomTraceur* r) { return Texte("Ident", std::to_string(v), r); }
void TValeursIdent::Ecrire(const Valeur& v, IFormatter* f, ClasseRef) { f->EcrireCardinal(v); }
TypeIdent TValeursIdent::Lire(IFormatter* f, ClasseRef) { return LireCardinalElement(f); }

// The macro gives these classes TCustomParametre as parent, which CreerParametre demands, along
// with their creation functions.
TVL_DEFINIR_PARAMETRE(TParametreReferenceArticle)
TVL_DEFINIR_PARAMETRE(TParametreInteger)
TVL_DEFINIR_PARAMETRE(TParametreInterface)
TVL_DEFINIR_PARAMETRE(TParametreObject)
TVL_DEFINIR_PARAMETRE(TParametreBooleen)
TVL_DEFINIR_PARAMETRE(TParametreCardinal)
TVL_DEFINIR_PARAMETRE(TParametreDouble)
TVL_DEFINIR_PARAMETRE(TParametreDuree)
TVL_DEFINIR_PARAMETRE(TParametreInt64)
TVL_DEFINIR_PARAMETRE(TParametreReal)
TVL_DEFINIR_PARAMETRE(TParametreSingle)
TVL_DEFINIR_PARAMETRE(TParametreString)
TVL_DEFINIR_PARAMETRE(TParametreTDateTime)
TVL_DEFINIR_PARAMETRE(TParametreWideString)
TVL_DEFINIR_PARAMETRE(TParametreIdent)
TVL_DEFINIR_PARAMETRE(TParametreEnsemble)

std::string TValeursEnsemble::Tracer(const Valeur& v, TCustomTraceur* r) { return Texte("Ensemble", EnsembleEnTexte(v), r); }
// Les 32 octets de l'ensemble, le bit b à l'octet b div 8.
void TValeursEnsemble::Ecrire(const Valeur& v, IFormatter* f, ClasseRef) {
    // The 256 possible elements go out as eight 32-bit words, lowest first, even for an empty set.
    // Element 37 lands in word 1 (37 / 32) at bit 5 (37 - 32), so that word is 32 if it holds
    // nothing else.
    for (int mot = 0; mot < 8; ++mot) {
        uint32_t m = 0;
        for (int b = 0; b < 32; ++b)
            if (v[static_cast<size_t>(mot * 32 + b)]) m |= 1u << b;
        f->EcrireCardinal(m);
    }
}
TypeEnsembleOctets TValeursEnsemble::Lire(IFormatter* f, ClasseRef) {
    TypeEnsembleOctets v;
    for (int mot = 0; mot < 8; ++mot) {
        // Eight words are always consumed, matching Ecrire. Word 1 with value 32 has bit 5 set and
        // gives back element 1 * 32 + 5 = 37.
        const uint32_t m = LireCardinalElement(f);
        for (int b = 0; b < 32; ++b)
            if ((m >> b) & 1u) v.set(static_cast<size_t>(mot * 32 + b));
    }
    return v;
}

namespace {
TypeDomaineHebdomadaire SemainesDuParametre(TObjet* parametre) {
    auto* p = dynamic_cast<TParametreEnsemble*>(parametre);
    // The cast gives null for a null parameter as well as for one of another kind, so both end in
    // the exception.
    if (!p) throw rtl::EInvalidCast();
    TypeDomaineHebdomadaire d{};
    // Weeks count from 1, so element 0 of the set is ignored. Maximum must stay below 256, the
    // size of the set, for the index to be valid.
    for (int32_t s = 1; s <= TypeDomaineHebdomadaire::Maximum; ++s)
        if (p->GetValeur()[static_cast<size_t>(s)]) d.Ajouter(s);
    return d;
}
} // namespace

void InitialiserParametres() {
    // This registration is what leads to Finaliser, which frees the registry of type names.
    EnregistrerClasseFinalisable(TAssociationNomClasse::Classe());
    struct Type {
        ClasseRef classe;
        const char* nom;
    };
    // Several type names may lead to one class: "CARDINAL", "LONGCARD" and "UINT32" all give
    // TParametreCardinal. A new alias needs only a line here.
    const Type types[] = {
        {TParametreInteger::Classe(), "INTEGER"},   {TParametreInteger::Classe(), "LongInt"},
        {TParametreInterface::Classe(), "INTERFACE"}, {TParametreObject::Classe(), "TObject"},
        {TParametreBooleen::Classe(), "BOOLEAN"},   {TParametreCardinal::Classe(), "CARDINAL"},
        {TParametreCardinal::Classe(), "LONGCARD"}, {TParametreCardinal::Classe(), "UINT32"},
        {TParametreDouble::Classe(), "Double"},     {TParametreDuree::Classe(), "TypeDureeStockee"},
        {TParametreInt64::Classe(), "Int64"},       {TParametreReal::Classe(), "Real"},
        {TParametreSingle::Classe(), "Single"},     {TParametreString::Classe(), "STRING"},
        {TParametreTDateTime::Classe(), "TDateTime"}, {TParametreWideString::Classe(), "WideString"},
        {TParametreIdent::Classe(), "TypeIdent"},
    };
    for (const Type& t : types) EnregistrerTypeParametre(t.classe, t.nom);
    // This second registration is by class rather than by type name, and is separate from the
    // registry filled above. A class with several type names is entered once.
    for (ClasseRef c : {TParametreReferenceArticle::Classe(), TParametreInteger::Classe(), TParametreInterface::Classe(),
                        TParametreObject::Classe(), TParametreBooleen::Classe(), TParametreCardinal::Classe(),
                        TParametreDouble::Classe(), TParametreDuree::Classe(), TParametreInt64::Classe(),
                        TParametreReal::Classe(), TParametreSingle::Classe(), TParametreString::Classe(),
                        TParametreTDateTime::Classe(), TParametreWideString::Classe(), TParametreIdent::Classe()})
        TGestionnaireNomsDeClasse::EnregistrerClasse(c);
    // Fills a function slot of the shared base, through which a parameter holding a set can be
    // turned into a domain of weeks.
    BaseObjetsDonnees.SemainesDuFiltre = SemainesDuParametre;
}

} // namespace tvl

#undef TVL_DEFINIR_PARAMETRE
