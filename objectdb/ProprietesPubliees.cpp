#include "objectdb/ProprietesPubliees.h"

#include <algorithm>
#include <utility>

#include "platform/rtl/Exceptions.h"

namespace tvl {

std::string NomGenre(uint8_t genre) {
    static const char* const noms[] = {"tkUnknown", "tkInteger", "tkChar",  "tkEnumeration", "tkFloat",  "tkString",
                                       "tkSet",     "tkClass",   "tkMethod", "tkWChar",      "tkLString", "tkWString",
                                       "tkVariant", "tkArray",   "tkRecord", "tkInterface",  "tkInt64",  "tkDynArray"};
    return genre < std::size(noms) ? noms[genre] : std::to_string(genre);
}

// ---- Tables des classes

namespace {
std::vector<std::pair<ClasseRef, std::span<const TInfoPropriete>>>* tables = nullptr;

std::string MajusculesProprietesPubliees(std::string s) {
    for (char& c : s)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
    return s;
}
} // namespace

void EnregistrerProprietesPubliees(ClasseRef classe, std::span<const TInfoPropriete> proprietes) {
    if (!tables) tables = new std::vector<std::pair<ClasseRef, std::span<const TInfoPropriete>>>;
    for (auto& t : *tables)
        if (t.first == classe) {
            t.second = proprietes;
            return;
        }
    tables->emplace_back(classe, proprietes);
}

std::vector<const TInfoPropriete*> ProprietesPubliees(ClasseRef classe) {
    std::vector<ClasseRef> lignee;
    for (ClasseRef c = classe; c; c = c->parent) lignee.push_back(c);
    std::vector<const TInfoPropriete*> r;
    if (!tables) return r;
    for (auto it = lignee.rbegin(); it != lignee.rend(); ++it)
        for (const auto& t : *tables)
            if (t.first == *it)
                for (const TInfoPropriete& p : t.second) r.push_back(&p);
    return r;
}

void FinaliserProprietesPubliees() {
    delete tables;
    tables = nullptr;
}

// ---- TProprietePubliee

TVL_DEFINIR_CLASSE(TProprietePubliee, TCustomSerializable, CreerSerialisable<TProprietePubliee>,
                   CreerVierge<TProprietePubliee>)

TProprietePubliee::~TProprietePubliee() = default;

void TProprietePubliee::Definir(ClasseRef proprietaire, const std::string& libelle, const std::string& nomDuType,
                                uint8_t type, ClasseRef classe, bool stocke) {
    Proprietaire = proprietaire;
    Libelle = libelle;
    NomDuType = MajusculesProprietesPubliees(nomDuType);
    Type = type;
    ClassePropriete = classe;
    Stocke = stocke;
}

void TProprietePubliee::DefinirDepuisInfo(ClasseRef proprietaire, const TInfoPropriete& info) {
    Definir(proprietaire, info.Nom, info.NomDuType, info.Genre,
            info.Genre == tkClass && info.Classe ? info.Classe : TObjet::Classe(), info.Stocke);
}

void TProprietePubliee::Ecrire(IFormatter* f, ClasseRef classeEcriture) {
    TCustomSerializable::Ecrire(f, classeEcriture);
    f->EcrireChaine(Proprietaire ? Proprietaire->nom : "");
    f->EcrireChaine(Libelle);
    f->EcrireChaine(NomDuType);
    f->EcrireEntier(Type);
    if (Type == tkClass) f->EcrireChaine(ClassePropriete ? ClassePropriete->nom : "");
}

void TProprietePubliee::Lire(IFormatter* f, ClasseRef classeEcriture) {
    TCustomSerializable::Lire(f, classeEcriture);
    Proprietaire = TGestionnaireNomsDeClasse::ClasseParNom(LireChaineElement(f));
    Libelle = LireChaineElement(f);
    NomDuType = LireChaineElement(f);
    Type = static_cast<uint8_t>(LireEntierElement(f) & 0xFF);
    if (Type == tkClass) {
        const std::string nom = LireChaineElement(f);
        if (nom != "TObject") ClassePropriete = TGestionnaireNomsDeClasse::ClasseParNom(nom);
    }
}

std::string TProprietePubliee::TracerProprietes(TCustomTraceur* traceur) {
    if (!TraceActive()) return {};
    TCustomTraceur* r = traceur ? traceur : TraceurParDefaut();
    std::string t = r->TracerValeur("Libelle", Libelle);
    t += r->TracerValeur("NomDuType", NomDuType);
    t += r->TracerValeur("Type", NomGenre(Type));
    if (Type == tkClass) t += r->TracerValeur("Classe", ClassePropriete ? ClassePropriete->nom : "");
    return t;
}

std::string TProprietePubliee::TracerContenu(uint8_t, TCustomTraceur*) { return {}; }

std::string TProprietePubliee::Tracer(uint8_t option, TCustomTraceur* traceur) {
    return TracerSelonModele(*this, TraceActive(), option, traceur);
}

std::string TProprietePubliee::TexteDeTrace() { return TraceActive() ? Tracer(0, nullptr) : std::string(); }

std::string TProprietePubliee::TexteDeTrace(TProprietePubliee* descripteur) {
    return descripteur ? descripteur->TexteDeTrace() : std::string("NULL");
}

ITracable* TProprietePubliee::GetTracable() {
    if (!delegue_) delegue_ = std::make_unique<_TDELEGUE_TRACABLE_<TProprietePubliee>>(this);
    return delegue_.get();
}

bool TProprietePubliee::GetInterface(const TGUID& iid, void** sortie) noexcept {
    if (iid == ITracable::IID) {
        *sortie = static_cast<ITracable*>(GetTracable());
        return true;
    }
    return TCustomSerializable::GetInterface(iid, sortie);
}

// ---- TParametrePublie

TVL_DEFINIR_CLASSE(TParametrePublie, TProprietePubliee, CreerSerialisable<TParametrePublie>,
                   CreerVierge<TParametrePublie>)

void TParametrePublie::Definir(ClasseRef proprietaire, const std::string& libelle, const std::string& nomDuType,
                               uint8_t type, ClasseRef classe, bool stocke) {
    TProprietePubliee::Definir(proprietaire, libelle, nomDuType, type, classe, stocke);
    Parametre.reset(CreerParametre(ClasseParametreDeType(NomDuType), Libelle, false));
}

void TParametrePublie::Ecrire(IFormatter* f, ClasseRef classeEcriture) {
    TProprietePubliee::Ecrire(f, classeEcriture);
    f->EcrireObjet(Parametre.get(), classeEcriture);
}

void TParametrePublie::Lire(IFormatter* f, ClasseRef classeEcriture) {
    TProprietePubliee::Lire(f, classeEcriture);
    std::unique_ptr<TObjet> o(f->LireObjet(classeEcriture));
    TCustomParametre* p = Transtyper<TCustomParametre>(o.get());
    o.release();
    Parametre.reset(p);
}

std::string TParametrePublie::TracerProprietes(TCustomTraceur* traceur) {
    if (!TraceActive()) return {};
    TCustomTraceur* r = traceur ? traceur : TraceurParDefaut();
    return TProprietePubliee::TracerProprietes(r) +
           r->TracerValeur("Parametre", Parametre ? Parametre->TexteDeTrace() : std::string("NIL"));
}

// ---- Listes

TVL_DEFINIR_CLASSE(TListeProprietesPubliees, TArrayOfTObject, nullptr, CreerVierge<TListeProprietesPubliees>)
TVL_DEFINIR_CLASSE(TListeParametresPublies, TListeProprietesPubliees, nullptr, CreerVierge<TListeParametresPublies>)

TListeProprietesPubliees::TListeProprietesPubliees(ClasseRef classe, ClasseRef classeDescripteur)
    : TArrayOfTObject(32, true, false) {
    Construire(classe, classeDescripteur ? classeDescripteur : TProprietePubliee::Classe());
}

void TListeProprietesPubliees::Construire(ClasseRef classe, ClasseRef classeDescripteur) {
    ClasseDescripteur = classeDescripteur;
    ClasseDecrite = classe;
    if (!classe || !classeDescripteur || !classeDescripteur->creer ||
        !classeDescripteur->HeriteDe(TProprietePubliee::Classe()))
        return;
    auto nouveau = [&] { return static_cast<TProprietePubliee*>(classeDescripteur->creer()); };
    int32_t p = 0;
    for (const TInfoPropriete* info : ProprietesPubliees(classe)) {
        while (p < info->Indice) {
            TProprietePubliee* vide = nouveau();
            vide->Definir(classe, "", "", tkUnknown, TObjet::Classe(), false);
            Ajouter(vide);
            ++p;
        }
        TProprietePubliee* d = nouveau();
        d->DefinirDepuisInfo(classe, *info);
        Ajouter(d);
        ++p;
    }
}

TListeProprietesPubliees::~TListeProprietesPubliees() {
    if (PossedeDescripteurs)
        for (int32_t r = 0; r < GetNombreElements(); ++r) delete GetElementDeRang(r);
    SetNombreTotalElements(0);
}

void TListeProprietesPubliees::Ecrire(IFormatter* f, ClasseRef classeEcriture) {
    TArrayOfTObject::Ecrire(f, classeEcriture);
    f->EcrireChaine(ClasseDecrite ? ClasseDecrite->nom : "");
    f->EcrireChaine(ClasseDescripteur ? ClasseDescripteur->nom : "");
}

void TListeProprietesPubliees::Lire(IFormatter* f, ClasseRef classeEcriture) {
    TArrayOfTObject::Lire(f, classeEcriture);
    // Seuls des descripteurs tiennent dans la liste : un autre objet lu rend le flux invalide.
    for (int32_t r = 0; r < GetNombreElements(); ++r) {
        TObjet* o = GetElementDeRang(r);
        if (o && !o->InheritsFrom(TProprietePubliee::Classe())) {
            for (int32_t q = 0; q < GetNombreElements(); ++q) delete GetElementDeRang(q);
            SetNombreTotalElements(0);
            throw rtl::EReadError("Lecture d'une liste de propriétés : élément qui n'est pas un descripteur");
        }
    }
    ClasseDecrite = TGestionnaireNomsDeClasse::ClasseParNom(LireChaineElement(f));
    ClasseDescripteur = TGestionnaireNomsDeClasse::ClasseParNom(LireChaineElement(f));
}

TListeParametresPublies::TListeParametresPublies(ClasseRef classe, ClasseRef classeDescripteur) {
    Construire(classe, classeDescripteur ? classeDescripteur : TParametrePublie::Classe());
}

TCustomParametre* TListeParametresPublies::ParametreDeRang(int32_t rang) const {
    auto* d = dynamic_cast<TParametrePublie*>(Descripteur(rang));
    return d ? d->Parametre.get() : nullptr;
}

void InitialiserProprietesPubliees() {
    for (ClasseRef c : {TProprietePubliee::Classe(), TListeProprietesPubliees::Classe(), TParametrePublie::Classe(),
                        TListeParametresPublies::Classe()})
        TGestionnaireNomsDeClasse::EnregistrerClasse(c);
}

} // namespace tvl
