#include "objectdb/Traduction.h"

#include <mutex>

#include "foundation/ChaineUnicode.h"
#include "foundation/RetourChariot.h"
#include "objectdb/ChangementDeLangue.h"
#include "objectdb/FabriqueArticles.h"
#include "objectdb/HooksTraduction.h"
#include "objectdb/NoeudTexteHtml.h"
#include "objectdb/ProprietesPubliees.h"

namespace tvl {

TVL_DEFINIR_CLASSE(TTraduction, TArticle, &CreerInstance<TTraduction>)
TVL_DEFINIR_CLASSE(TTableTraductions, TTable)
TVL_DEFINIR_CLASSE(TDictionnaire, TObjetInterfacable)

namespace {

const TInfoPropriete kProprietesTraduction[] = {
    {"Cle", "STRING", tkLString, nullptr, TTraduction::kCle},
    {"IdRessource", "INTEGER", tkInteger, nullptr, TTraduction::kIdRessource},
    {"Module", "CARDINAL", tkInteger, nullptr, TTraduction::kModule},
    {"ChaineUnicode", "TCHAINEUNICODE", tkClass, TChaineUnicode::Classe(), TTraduction::kChaineUnicode},
    {"NoeudTexteHtml", "TNOEUDTEXTEHTML", tkClass, TNoeudTexteHtml::Classe(), TTraduction::kNoeudTexteHtml},
};

// Un seul verrou pour le singleton, son compte d'utilisations et toute recherche ou modification de
// ses tables. Il vit tout le processus : y entrer n'a jamais à le créer.
std::recursive_mutex& Verrou() {
    static std::recursive_mutex verrou;
    return verrou;
}

TDictionnaire* gDictionnaire = nullptr;
int32_t gCompteurUtilisation = 0;
bool gFinalisation = false;

// Sans les blancs ni les caractères de contrôle aux deux bouts.
std::string Rogner(const std::string& s) {
    size_t d = 0, f = s.size();
    while (d < f && static_cast<unsigned char>(s[d]) <= ' ') ++d;
    while (f > d && static_cast<unsigned char>(s[f - 1]) <= ' ') --f;
    return s.substr(d, f - d);
}

TChampObject& ColonneObjet(const TTable& t, int32_t n) { return static_cast<TChampObject&>(*t.Champ(n)); }

} // namespace

// ---- Articles et table

TChaineUnicode* TTraduction::ChaineUnicode() const { return Transtyper<TChaineUnicode>(GetObjet(kChaineUnicode)); }
TNoeudTexteHtml* TTraduction::NoeudTexteHtml() const { return Transtyper<TNoeudTexteHtml>(GetObjet(kNoeudTexteHtml)); }

TTableTraductions::TTableTraductions() : TTable(TTraduction::Classe(), nullptr) {
    if (TErreur* e = CreerChamps()) delete e;  // les colonnes d'une classe inscrite : ne peut pas échouer
    Fabrique = std::make_unique<TFabriqueArticles>(this);
    InitialiserIndex();
    IndexParCle = CreerIndex("IDX_TraductionParCle", {{TTraduction::kCle, 0, 0}}, ruiSansRegle);
    IndexParIdRessource = CreerIndex("IDX_TraductionParIdRessource",
                                     {{TTraduction::kIdRessource, 0, 0}, {TTraduction::kModule, 0, 0}},
                                     ruiCleUniqueSiNonNulle);
    NombreIndexInitiaux = static_cast<int32_t>(ListeIndex.size());
}

TTableTraductions::~TTableTraductions() {
    TIndex* index0 = Index(NumeroIndex0);
    const uint32_t n = index0 ? NombreArticles : 0;
    for (uint32_t p = 1; p <= n; ++p) {
        const uint32_t ligne = index0->LigneEnPosition(p);
        if (ligne == kIndiceArticleNul) continue;
        delete ColonneObjet(*this, TTraduction::kChaineUnicode).GetValeur(ligne);
        delete ColonneObjet(*this, TTraduction::kNoeudTexteHtml).GetValeur(ligne);
    }
}

bool TTableTraductions::Chercher(int32_t index, const std::function<void(TArticle&)>& valeurs, uint32_t& ligne) {
    // Un temporaire vit jusqu'au prochain ramassage : un par recherche.
    TArticle* a = TArticle::CreerTransitoire(TTraduction::Classe(), nullptr, kIndiceArticleNul);
    valeurs(*a);
    uint8_t resultat = 2;
    const uint32_t position = ChercherArticle(a, index, resultat);
    a->Relacher();
    if (resultat != 0) return false;
    ligne = Index(index)->LigneEnPosition(position);
    return ligne != kIndiceArticleNul;
}

bool TTableTraductions::ChercherParCle(const std::string& cle, uint32_t& ligne) {
    return Chercher(IndexParCle, [&](TArticle& a) { a.SetString(TTraduction::kCle, cle); }, ligne);
}

bool TTableTraductions::ChercherParIdRessource(int32_t idRessource, ModuleHandle module, uint32_t& ligne) {
    return Chercher(
        IndexParIdRessource,
        [&](TArticle& a) {
            a.SetInteger(TTraduction::kIdRessource, idRessource);
            a.SetCardinal(TTraduction::kModule, module);
        },
        ligne);
}

TChaineUnicode* TTableTraductions::ChaineDeLigne(uint32_t ligne) const {
    return Transtyper<TChaineUnicode>(ColonneObjet(*this, TTraduction::kChaineUnicode).GetValeur(ligne));
}

bool TTableTraductions::Ajouter(const std::string& cle, int32_t idRessource, ModuleHandle module, TChaineUnicode* texte) {
    TArticle* a = TArticle::CreerTransitoire(TTraduction::Classe(), nullptr, kIndiceArticleNul);
    a->SetString(TTraduction::kCle, cle);
    a->SetInteger(TTraduction::kIdRessource, idRessource);
    a->SetCardinal(TTraduction::kModule, module);
    a->SetObjet(TTraduction::kChaineUnicode, texte);
    const bool ok = AjouterArticle(a) != kIndiceArticleNul;
    a->Relacher();
    if (!ok) delete texte;
    return ok;
}

bool TTableTraductions::AffecterRessource(uint32_t ligne, int32_t idRessource, ModuleHandle module) {
    TArticle* a = ArticleDeNumero(ligne + 1, true);
    if (!a) return false;
    a->SetInteger(TTraduction::kIdRessource, idRessource);
    a->SetCardinal(TTraduction::kModule, module);
    TErreur* e = a->Modifier();
    a->Relacher();
    const bool ok = e == nullptr;
    delete e;
    return ok;
}

uint32_t TTableTraductions::NombreEntrees() { return NombreArticles; }

// ---- Dictionnaire

namespace {
// Pendant que le dictionnaire construit une table, une chaîne de ressource dont il a besoin est celle
// compilée, et non une recherche dans le dictionnaire en construction.
class SansTraduction {
public:
    SansTraduction() : avant_(TraductionEnCours) { TraductionEnCours = true; }
    ~SansTraduction() { TraductionEnCours = avant_; }

private:
    bool avant_;
};
} // namespace

TDictionnaire::TDictionnaire() {
    SansTraduction s;
    Traductions = std::make_unique<TTableTraductions>();
    InstallerHooksSiNecessaire(Journal.get());
    // La première demande du module de ressources de l'exécutable charge le module de langue.
    const ModuleHandle module = win::FindResourceHInstance(win::kMainInstance);
    LireChaines(module, *Traductions);
    ChargerDRC(*Traductions);
    TChangementDeLangue::Abonner(this);
}

TDictionnaire::~TDictionnaire() {
    TChangementDeLangue::Desabonner(this);
    Traductions.reset();
    TraductionsEnAttente.reset();
    Journal.reset();
}

bool TDictionnaire::GetInterface(const TGUID& iid, void** sortie) noexcept {
    if (iid == INotifiableLangue::IID) {
        *sortie = static_cast<INotifiableLangue*>(this);
        return true;
    }
    return TObjetInterfacable::GetInterface(iid, sortie);
}

void TDictionnaire::Tracer(const std::string& ligne) {
    if (Journal) Journal->EcrireLigne(ligne);
}

TDictionnaire* TDictionnaire::Acquerir() {
    std::lock_guard<std::recursive_mutex> g(Verrou());
    if (!gDictionnaire) {
        gFinalisation = false;
        gDictionnaire = new TDictionnaire();
    }
    ++gCompteurUtilisation;
    return gDictionnaire;
}

void TDictionnaire::Liberer() {
    std::lock_guard<std::recursive_mutex> g(Verrou());
    if (--gCompteurUtilisation == 0 && gFinalisation) {
        delete gDictionnaire;
        gDictionnaire = nullptr;
    }
}

void TDictionnaire::Finaliser() {
    std::lock_guard<std::recursive_mutex> g(Verrou());
    gFinalisation = true;
    if (gCompteurUtilisation == 0) {
        delete gDictionnaire;
        gDictionnaire = nullptr;
    }
}

void TDictionnaire::Verrouiller() { Verrou().lock(); }
void TDictionnaire::Deverrouiller() { Verrou().unlock(); }

TChaineUnicode* TDictionnaire::ChercherCle(const std::string& cle) {
    std::lock_guard<std::recursive_mutex> g(Verrou());
    uint32_t ligne;
    return Traductions->ChercherParCle(cle, ligne) ? Traductions->ChaineDeLigne(ligne) : nullptr;
}

TChaineUnicode* TDictionnaire::ChercherRessource(int32_t idRessource, ModuleHandle module) {
    std::lock_guard<std::recursive_mutex> g(Verrou());
    uint32_t ligne;
    return Traductions->ChercherParIdRessource(idRessource, module, ligne) ? Traductions->ChaineDeLigne(ligne) : nullptr;
}

void TDictionnaire::LireChaines(ModuleHandle module, TTableTraductions& table) {
    std::string r;
    if (!win::FindRawResource(module, "CHAINES", r)) return;
    static const std::string kOuverture = "cle=\"";
    static const std::string kFermeture = "</chaine>";
    TNoeudTexteHtml travail;
    size_t p = 0;
    for (;;) {
        const size_t o = r.find(kOuverture, p);
        if (o == std::string::npos) break;
        const size_t debutCle = o + kOuverture.size();
        const size_t finCle = r.find("\">", debutCle);
        if (finCle == std::string::npos) break;
        const size_t debutTexte = finCle + 2;
        const size_t finTexte = r.find(kFermeture, debutTexte);
        // Une entrée jamais fermée termine la lecture.
        if (finTexte == std::string::npos) break;

        std::string cle;
        travail.SetTexteUtf8(r.substr(debutCle, finCle - debutCle));
        travail.TexteBrut(1252, cle);
        if (Journal && cle != Rogner(cle)) {
            std::string citee;
            for (char c : cle) {
                citee += c;
                if (c == '\'') citee += c;
            }
            Tracer("    Il y a des espaces en d\xE9" "but ou en fin de la cl\xE9 '" + citee + "'");
        }
        travail.SetTexteUtf8(r.substr(debutTexte, finTexte - debutTexte));
        travail.ConvertirFinsDeLigne(0);
        std::string texte;
        travail.TexteBrutUtf8(texte);
        auto* chaine = new TChaineUnicode();
        chaine->SetTexteUtf8(texte);
        table.Ajouter(cle, 0, 0, chaine);
        p = finTexte + kFermeture.size();
    }
}

void TDictionnaire::TexteDRC(const std::string& nom, const std::string& map, std::string& texte, size_t& position) {
    texte.clear();
    const std::string motif = "\t" + nom + ",\t\"";
    const size_t m = map.find(motif, position);
    if (m == std::string::npos) {
        position = map.size();
        return;
    }
    size_t p = m + motif.size();
    for (;;) {
        const size_t barre = map.find('\\', p);
        const size_t guillemet = map.find('"', p);
        if (barre == std::string::npos || (guillemet != std::string::npos && guillemet < barre)) {
            // Un texte sans son guillemet fermant court jusqu'à la fin de la table.
            const size_t fin = guillemet == std::string::npos ? map.size() : guillemet;
            texte.append(map, p, fin - p);
            p = std::min(fin + 1, map.size());
            break;
        }
        texte.append(map, p, barre - p);
        if (barre + 1 >= map.size()) {
            p = map.size();
            break;
        }
        const char c = map[barre + 1];
        texte += c == 'r' ? '\r' : c == 'n' ? '\n' : c;
        p = barre + 2;
    }
    position = p;
    std::string r;
    ConvertirFinsDeLigne(texte, 0, r);
    texte = std::move(r);
}

void TDictionnaire::LireDRC(TTableTraductions& table, const std::string& map, ModuleHandle module, bool signalerInconnus) {
    if (map.empty()) return;
    static const std::string kDefine = "#define ";
    size_t positionTable = 0;
    size_t p = 0;
    for (;;) {
        const size_t d = map.find(kDefine, p);
        if (d == std::string::npos) break;
        const size_t debutNom = d + kDefine.size();
        const size_t blanc = map.find(' ', debutNom);
        if (blanc == std::string::npos) break;
        const std::string nom = map.substr(debutNom, blanc - debutNom);
        int32_t numero = 0;
        bool chiffres = blanc + 6 <= map.size();
        for (size_t i = blanc + 1; chiffres && i < blanc + 6; ++i) {
            if (map[i] < '0' || map[i] > '9') chiffres = false;
            else numero = numero * 10 + (map[i] - '0');
        }
        p = blanc + 7;
        // Un numéro qui n'a pas cinq chiffres ne nomme rien.
        if (!chiffres) continue;
        uint32_t ligne;
        if (table.ChercherParCle(nom, ligne)) {
            table.AffecterRessource(ligne, numero, module);
            continue;
        }
        if (signalerInconnus) Tracer("    Cha\xEEne de ressource inconnue " + nom);
        std::string texte;
        TexteDRC(nom, map, texte, positionTable);
        auto* chaine = new TChaineUnicode();
        chaine->SetTexte(CP_ANSI, texte);
        table.Ajouter(nom, numero, module, chaine);
    }
}

void TDictionnaire::ChargerDRC(TTableTraductions& table) {
    const std::string fichier = NomFichierDRC;
    if (!fichier.empty()) {
        std::string contenu;
        TUtilitaireFichier::LireFichier(fichier, contenu);
        if (!contenu.empty()) {
            Tracer("Analyse du fichier DRC " + fichier);
            LireDRC(table, contenu, win::kMainInstance, true);
        }
    }
    for (ModuleHandle m : win::LoadedModules()) {
        std::string map;
        if (!win::FindRawResource(m, "DRC", map)) continue;
        Tracer(FormaterChaine("Analyse du DRC en ressource dans le module $%0:x (%1:s)",
                              {int64_t{m}, std::string_view(win::ModuleFileName(m))}));
        LireDRC(table, map, m, false);
    }
}

bool TDictionnaire::PreparerLangue(ModuleHandle module) {
    std::lock_guard<std::recursive_mutex> g(Verrou());
    SansTraduction s;
    auto table = std::make_unique<TTableTraductions>();
    LireChaines(module, *table);
    if (table->NombreEntrees() == 0) return false;
    ChargerDRC(*table);
    TraductionsEnAttente = std::move(table);
    return true;
}

void TDictionnaire::AppliquerLangue(ModuleHandle) {
    std::lock_guard<std::recursive_mutex> g(Verrou());
    // Sans table préparée, l'actuelle reste : la libérer ne laisserait plus aucun dictionnaire.
    if (!TraductionsEnAttente) return;
    Traductions = std::move(TraductionsEnAttente);
}

// ---- Routines

namespace {
// L'entrée est trouvée et convertie sous le verrou, pour qu'un changement de langue ne puisse pas la
// libérer entre les deux.
template <class Chercher, class Convertir> void Rechercher(Chercher chercher, Convertir convertir, std::string& texte) {
    TDictionnaire* d = TDictionnaire::Acquerir();
    {
        std::lock_guard<std::recursive_mutex> g(Verrou());
        TChaineUnicode* c = chercher(d);
        if (c) texte = convertir(c);
        else texte.clear();
    }
    TDictionnaire::Liberer();
}
} // namespace

void TraduireCle(const std::string& cle, int32_t codePage, std::string& texte) {
    Rechercher([&](TDictionnaire* d) { return d->ChercherCle(cle); },
               [&](TChaineUnicode* c) { return c->GetTexte(codePage); }, texte);
}

std::string TraduireCle(const std::string& cle) {
    std::string t;
    TraduireCle(cle, CP_ANSI, t);
    return t.empty() ? cle : t;
}

void TraduireRessource(int32_t idRessource, ModuleHandle module, int32_t codePage, std::string& texte) {
    Rechercher([&](TDictionnaire* d) { return d->ChercherRessource(idRessource, module); },
               [&](TChaineUnicode* c) { return c->GetTexte(codePage); }, texte);
}

void TraduireRessourceUtf8(int32_t idRessource, ModuleHandle module, std::string& texte) {
    Rechercher([&](TDictionnaire* d) { return d->ChercherRessource(idRessource, module); },
               [&](TChaineUnicode* c) { return c->GetTexteUtf8(); }, texte);
}

bool ModuleDeRessourcesCharge() {
    std::string a, b;
    TraduireRessourceUtf8(65535, win::kMainInstance, a);
    TraduireRessourceUtf8(0, 0, b);
    return !a.empty() && !b.empty();
}

void TraduireCleParDefaut(const std::string&, const std::string& defaut, std::string& texte) { texte = defaut; }

void InitialiserTraduction() {
    EnregistrerProprietesPubliees(TTraduction::Classe(), kProprietesTraduction);
    std::string t;
    TraduireRessourceUtf8(0, 0, t);
}

void FinaliserTraduction() { TDictionnaire::Finaliser(); }

} // namespace tvl
