/*
 * Gives objects a list of parameters addressed by rank, through which they are written, read and
 * traced. Parametres builds the list on first use and the typed accessors go through it, so a list
 * read by Lire replaces the earlier one for them too. In the network form, a descriptor keeps in
 * Formats the modes set by DefinirSens and skips those in which it does not travel. Temporary
 * objects are entered in TRamasseMiettes by Enregistrer and taken out on destruction.
 */
#include "recordstore/Serialisables.h"

#include "foundation/Temporaires.h"
#include "platform/rtl/Exceptions.h"

namespace tvl {

TVL_DEFINIR_CLASSE(TSerializable, TCustomSerializable)
TVL_DEFINIR_CLASSE(TParametrePublieReseau, TParametrePublie, CreerSerialisable<TParametrePublieReseau>,
                   CreerVierge<TParametrePublieReseau>)
TVL_DEFINIR_CLASSE(TListeParametresPubliesReseau, TListeParametresPublies, nullptr,
                   CreerVierge<TListeParametresPubliesReseau>)
TVL_DEFINIR_CLASSE(TParametreObjetReseau, TCustomParametre, CreerSerialisable<TParametreObjetReseau>,
                   CreerVierge<TParametreObjetReseau>)

// ---- TSerializable

TSerializable::TSerializable(bool temporaire) {
    TGestionnaireNomsDeClasse::EnregistrerClasse(ClassType());
    Temporaire = temporaire;
    if (Temporaire) Enregistrer();
}

TSerializable::~TSerializable() {
    // Takes the entry out before the object disappears, so that TRamasseMiettes is not left with
    // its address.
    if (Temporaire) Desenregistrer();
}

TListeParametresPublies* TSerializable::Parametres() {
    // Built on demand and not in the constructor: CreerListeParametres is virtual, and a call from
    // the base constructor would not reach the override of a derived class.
    if (!parametres_) parametres_.reset(CreerListeParametres());
    return parametres_.get();
}

TListeParametresPublies* TSerializable::CreerListeParametres() { return new TListeParametresPublies(ClassType()); }

void TSerializable::Enregistrer() { TRamasseMiettes::Ajouter(this); }
void TSerializable::Desenregistrer() { TRamasseMiettes::Retirer(this); }
// The order of the tests matters: the index is asked for only when the service exists.
bool TSerializable::EstEnregistre() { return TRamasseMiettes::Service() && TRamasseMiettes::IndexDe(this) >= 0; }

void TSerializable::Ecrire(IFormatter* f, ClasseRef classeEcriture) {
    // Lire takes these three parts in the same order: the parent's data, the Temporaire flag, then
    // the parameter list. A change here needs the same change there.
    TCustomSerializable::Ecrire(f, classeEcriture);
    f->EcrireBooleen(Temporaire);
    f->EcrireObjet(Parametres(), classeEcriture);
}

void TSerializable::Lire(IFormatter* f, ClasseRef classeEcriture) {
    TCustomSerializable::Lire(f, classeEcriture);
    bool temporaire = false;
    if (f->LireBooleen(temporaire) != 1) throw rtl::EReadError("Lecture d'un objet s\xE9rialisable : flux coup\xE9");
    // o owns what was read until the cast is done; parametres_ then takes it over and frees the
    // previous list, so parameter pointers obtained earlier are no longer valid. If the result is
    // null, the next call to Parametres builds a new list.
    std::unique_ptr<TObjet> o(f->LireObjet(classeEcriture));
    auto* liste = Transtyper<TListeParametresPublies>(o.get());
    o.release();
    parametres_.reset(liste);
    if (temporaire && !Temporaire) Enregistrer();
    Temporaire = temporaire;
}

std::string TSerializable::TracerEntete(TCustomTraceur*) { return {}; }

std::string TSerializable::TracerParametres(uint8_t option, TCustomTraceur* traceur) {
    if (!TraceActive()) return {};
    std::string t;
    TListeParametresPublies* l = Parametres();
    for (int32_t r = 0; r < l->GetNombreElements(); ++r)
        if (TCustomParametre* p = l->ParametreDeRang(r)) t += p->Tracer(option, traceur);
    return t;
}

std::string TSerializable::TracerAvecTraceur(uint8_t option, TCustomTraceur* traceur) {
    if (!TraceActive()) return {};
    if (!traceur) traceur = TraceurParDefaut();
    std::string t = traceur->OuvrirBalise("classe", ClassName());
    // The level is saved and put back as an absolute value, so the closing tag matches the opening
    // one even if a nested trace changed it.
    const int32_t niveau = traceur->Niveau();
    traceur->SetNiveau(niveau + 1);
    t += TracerEntete(traceur);
    t += TracerParametres(option, traceur);
    traceur->SetNiveau(niveau);
    t += traceur->FermerBalise("classe");
    return t;
}

std::string TSerializable::Tracer() { return TraceActive() ? TracerAvecTraceur(0, nullptr) : std::string(); }

ITracable* TSerializable::GetTracable() {
    // One delegate per object, made at the first request and owned here, so the pointer stays
    // valid only as long as the object lives.
    if (!delegue_) delegue_ = std::make_unique<_TDELEGUE_TRACABLE_<TSerializable>>(this);
    return delegue_.get();
}

bool TSerializable::GetInterface(const TGUID& iid, void** sortie) noexcept {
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

template <class P> P& TSerializable::Valeur(int32_t i) {
    P* p = Transtyper<P>(Parametres()->ParametreDeRang(i));
    // A rank without a value holder must raise here, since the reference returned would otherwise
    // come from a null pointer.
    if (!p) LeverTranstypageIncorrect();
    return *p;
}

uint32_t TSerializable::GetCardinal(int32_t i) { return Valeur<TParametreCardinal>(i).GetValeur(); }
void TSerializable::SetCardinal(int32_t i, uint32_t v) { Valeur<TParametreCardinal>(i).SetValeur(v); }
int32_t TSerializable::GetInteger(int32_t i) { return Valeur<TParametreInteger>(i).GetValeur(); }
void TSerializable::SetInteger(int32_t i, int32_t v) { Valeur<TParametreInteger>(i).SetValeur(v); }
bool TSerializable::GetBooleen(int32_t i) { return Valeur<TParametreBooleen>(i).GetValeur(); }
void TSerializable::SetBooleen(int32_t i, bool v) { Valeur<TParametreBooleen>(i).SetValeur(v); }
double TSerializable::GetDouble(int32_t i) { return Valeur<TParametreDouble>(i).GetValeur(); }
void TSerializable::SetDouble(int32_t i, double v) { Valeur<TParametreDouble>(i).SetValeur(v); }
void TSerializable::GetString(int32_t i, std::string& v) { v = Valeur<TParametreString>(i).GetValeur(); }
void TSerializable::SetString(int32_t i, const std::string& v) { Valeur<TParametreString>(i).SetValeur(v); }
double TSerializable::GetTDateTime(int32_t i) { return Valeur<TParametreTDateTime>(i).GetValeur(); }
void TSerializable::SetTDateTime(int32_t i, double v) { Valeur<TParametreTDateTime>(i).SetValeur(v); }

// The holders of object values are of two families (the plain one and the network one).
TObjet* TSerializable::GetObjet(int32_t i) {
    TCustomParametre* p = Parametres()->ParametreDeRang(i);
    // dynamic_cast gives null for a holder of the network family, so the plain one can be tried
    // without raising. Valeur then handles the network holder and raises when there is none.
    if (auto* o = dynamic_cast<TParametreObject*>(p)) return o->GetValeur();
    return Valeur<TParametreObjetReseau>(i).GetValeur();
}
void TSerializable::SetObjet(int32_t i, TObjet* v) {
    TCustomParametre* p = Parametres()->ParametreDeRang(i);
    if (auto* o = dynamic_cast<TParametreObject*>(p)) return o->SetValeur(v);
    Valeur<TParametreObjetReseau>(i).SetValeur(v);
}

// ---- TParametrePublieReseau

void TParametrePublieReseau::DefinirSens(uint8_t sens, ClasseRef classeEcriture) {
    const ClasseRef requete = TFSModeRequete::Classe(), reponse = TFSModeReponse::Classe();
    // A single direction erases the opposite mode, so a later call replaces an earlier one:
    // kSensReponse after kSensLesDeux leaves only the answer entry. An unknown value changes
    // nothing. A null format still makes an entry, which differs from having none; orders pass
    // null for all their parameters.
    switch (sens) {
    case kSensRequete:
        Formats[requete] = classeEcriture;
        Formats.erase(reponse);
        break;
    case kSensReponse:
        Formats.erase(requete);
        Formats[reponse] = classeEcriture;
        break;
    case kSensLesDeux:
        Formats[requete] = classeEcriture;
        Formats[reponse] = classeEcriture;
        break;
    default:
        break;
    }
}

void TParametrePublieReseau::Ecrire(IFormatter* f, ClasseRef mode) {
    // Lire applies the same test, so both ends must give a parameter the same directions;
    // otherwise the reader would take the bytes of one parameter for those of another.
    if (Voyage(mode)) EcrireSelonFormat(mode, this, f);
}

void TParametrePublieReseau::Lire(IFormatter* f, ClasseRef mode) {
    if (Voyage(mode)) LireSelonFormat(mode, this, f);
}

// A placeholder rank has no value holder: it never travels, at either end.
void TParametrePublieReseau::EcrireValeur(IFormatter* f, ClasseRef mode) {
    // The value is written with the format that DefinirSens stored for this mode, whereas
    // LireValeur passes null whatever the mode.
    if (Parametre) Parametre->Ecrire(f, Formats[mode]);
}
void TParametrePublieReseau::LireValeur(IFormatter* f) {
    if (Parametre) Parametre->Lire(f, nullptr);
}

void TParametrePublieReseau::EcrireRequete(IFormatter* f) { EcrireValeur(f, TFSModeRequete::Classe()); }
void TParametrePublieReseau::LireRequete(IFormatter* f) { LireValeur(f); }
void TParametrePublieReseau::EcrireReponse(IFormatter* f) { EcrireValeur(f, TFSModeReponse::Classe()); }
void TParametrePublieReseau::LireReponse(IFormatter* f) { LireValeur(f); }
void TParametrePublieReseau::EcrireContenu(IFormatter* f) {
    if (Parametre) Parametre->Ecrire(f, nullptr);
}
void TParametrePublieReseau::LireContenu(IFormatter* f) { LireValeur(f); }

bool TParametrePublieReseau::GetInterface(const TGUID& iid, void** sortie) noexcept {
    if (iid == ISerializableRequete::IID) {
        *sortie = static_cast<ISerializableRequete*>(this);
        return true;
    }
    if (iid == ISerializableReponse::IID) {
        *sortie = static_cast<ISerializableReponse*>(this);
        return true;
    }
    if (iid == ISerializableContenu::IID) {
        *sortie = static_cast<ISerializableContenu*>(this);
        return true;
    }
    if (iid == ISerializableParReference::IID) {
        *sortie = static_cast<ISerializableParReference*>(this);
        return true;
    }
    return TParametrePublie::GetInterface(iid, sortie);
}

// ---- TListeParametresPubliesReseau

TListeParametresPubliesReseau::TListeParametresPubliesReseau(ClasseRef classe, ClasseRef classeDescripteur)
    : TListeParametresPublies(classe, classeDescripteur ? classeDescripteur : TParametrePublieReseau::Classe()) {}

TParametrePublieReseau* TListeParametresPubliesReseau::Parametre(int32_t rang) const {
    return Transtyper<TParametrePublieReseau>(Descripteur(rang));
}

void TListeParametresPubliesReseau::Ecrire(IFormatter* f, ClasseRef mode) {
    // This loop adds neither a count nor names: the values simply follow one another by rank, and
    // the reader needs the same descriptors in the same order. With directions request, answer and
    // both at ranks 0, 1 and 2, a request carries ranks 0 and 2, an answer ranks 1 and 2.
    for (int32_t r = 0; r < GetNombreElements(); ++r)
        if (ISerializable* s = Supports<ISerializable>(Descripteur(r))) s->Ecrire(f, mode);
}

void TListeParametresPubliesReseau::Lire(IFormatter* f, ClasseRef mode) {
    for (int32_t r = 0; r < GetNombreElements(); ++r)
        if (ISerializable* s = Supports<ISerializable>(Descripteur(r))) s->Lire(f, mode);
}

// ---- TParametreObjetReseau

std::string TValeursObjetReseau::Tracer(const Valeur& v, TCustomTraceur* r) {
    std::string t = r->OuvrirBalise("Parametre", "IObjetReseau");
    r->SetNiveau(r->Niveau() + 1);
    // A value that does not offer ITracable leaves the pair of tags empty.
    if (ITracable* tr = Supports<ITracable>(v)) t += tr->Tracer(0, r);
    r->SetNiveau(r->Niveau() - 1);
    t += r->FermerBalise("Parametre");
    return t;
}

void DeclarerClasseSerialisable(ClasseRef classe) { TGestionnaireNomsDeClasse::EnregistrerClasse(classe); }

void InitialiserSerialisables() {
    InitialiserFormatsSerialisation();
    // Parameters of type TObject get the network holder, while InitialiserOrdresReseau gives its
    // own types TParametreObject; this is why GetObjet and SetObjet handle both.
    EnregistrerTypeParametre(TParametreObjetReseau::Classe(), "TObject");
    for (ClasseRef c : {TListeParametresPubliesReseau::Classe(), TParametreObjetReseau::Classe(),
                        TParametrePublieReseau::Classe()})
        TGestionnaireNomsDeClasse::EnregistrerClasse(c);
}

} // namespace tvl
