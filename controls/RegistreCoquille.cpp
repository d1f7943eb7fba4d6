#include "controls/RegistreCoquille.h"

#include <algorithm>

#include "controls/AdministrationPourEcrans.h"
#include "controls/CahierTextesPourEcrans.h"
#include "controls/CommunicationPourEcrans.h"
#include "controls/EditionsPourEcrans.h"
#include "controls/EmploiDuTempsPourEcrans.h"
#include "controls/VieScolairePourEcrans.h"
#include "controls/WebPourEcrans.h"

namespace tvl {


const TVueCoquille& VueNeutre() {
    static const TVueCoquille neutre;
    return neutre;
}

bool TRegistreCoquille::AjouterVueOnglet(int numero, uint32_t couleur, TVueCoquille vue) {
    vue.Couleur = couleur;
    return onglets_.Inscrire(numero, std::move(vue));
}

bool TRegistreCoquille::AjouterVueRessource(int numero, TVueCoquille vue) {
    return ressources_.Inscrire(numero, std::move(vue));
}

TVueCoquille TRegistreCoquille::RemplacerVueRessource(int numero, TVueCoquille vue) {
    // the shell opens and closes its sub-views itself: the table only holds them
    return ressources_.Echanger(numero, std::move(vue));
}

TVueCoquille TRegistreCoquille::RemplacerVueOnglet(int numero, uint32_t couleur, TVueCoquille vue) {
    vue.Couleur = couleur;
    return onglets_.Echanger(numero, std::move(vue));
}

const TVueCoquille& TRegistreCoquille::VueOnglet(int numero) const {
    return onglets_.Inscrite(numero) ? onglets_.Page(numero) : VueNeutre();
}

const TVueCoquille& TRegistreCoquille::VueRessource(int numero) const {
    return ressources_.Inscrite(numero) ? ressources_.Page(numero) : VueNeutre();
}

bool TRegistreCoquille::OngletEnregistre(int numero) const { return onglets_.Inscrite(numero); }

bool TRegistreCoquille::OngletAutorise(int numero) const {
    const TVueCoquille& v = VueOnglet(numero);
    return onglets_.Inscrite(numero) && (!v.Autorisee || v.Autorisee());
}

bool TRegistreCoquille::VueRessourceEnregistree(int numero) const { return ressources_.Inscrite(numero); }

uint32_t TRegistreCoquille::CouleurOnglet(int numero) const { return VueOnglet(numero).Couleur; }

void TRegistreCoquille::AjouterInitialisationVues(std::function<void()> routine) {
    if (routine) initialisations_.push_back(std::move(routine));
}
void TRegistreCoquille::AjouterFermetureVues(std::function<void()> routine) {
    if (routine) fermetures_.push_back(std::move(routine));
}
void TRegistreCoquille::InitialiserVues() const {
    for (const auto& r : initialisations_) r();
}
void TRegistreCoquille::FermerVues() const {
    for (const auto& r : fermetures_) r();
}

void TRegistreCoquille::AjouterCreationDemarrage(std::function<void()> creer) {
    if (creer) creations_.push_back(std::move(creer));
}
void TRegistreCoquille::ExecuterCreationsDemarrage() const {
    for (const auto& c : creations_) c();
}

bool TRegistreCoquille::AjouterCommande(TCommandeCoquille commande) {
    if (commande.Id.empty() || Commande(commande.Id)) return false;
    commandes_.push_back(std::move(commande));
    return true;
}

const TCommandeCoquille* TRegistreCoquille::Commande(const std::string& id) const {
    for (const TCommandeCoquille& c : commandes_)
        if (c.Id == id) return &c;
    return nullptr;
}

std::vector<const TCommandeCoquille*> TRegistreCoquille::CommandesDuMenu(const std::string& menu) const {
    std::vector<const TCommandeCoquille*> r;
    for (const TCommandeCoquille& c : commandes_)
        if (c.Menu == menu) r.push_back(&c);
    std::stable_sort(r.begin(), r.end(), [](const auto* a, const auto* b) { return a->Ordre < b->Ordre; });
    return r;
}

bool TRegistreCoquille::AjouterRepondeurImpression(const std::string& proprietaire, bool (*lancer)(bool requeteSeule)) {
    return AjouterRepondeur("PrintBtn", {proprietaire, [lancer] { return lancer(true); }, [lancer](int32_t) { lancer(false); }});
}

bool TRegistreCoquille::AjouterRepondeur(const std::string& idCommande, TRepondeurCoquille repondeur) {
    if (idCommande.empty() || !repondeur.Executer) return false;
    for (auto& [cle, r] : repondeurs_)
        if (cle == idCommande && r.Proprietaire == repondeur.Proprietaire) {
            r = std::move(repondeur);
            return true;
        }
    repondeurs_.emplace_back(idCommande, std::move(repondeur));
    return true;
}

bool TRegistreCoquille::RepondeurConcerne(const std::string& id) const {
    return std::any_of(repondeurs_.begin(), repondeurs_.end(),
                       [&](const auto& p) { return p.first == id && (!p.second.Concerne || p.second.Concerne()); });
}

bool TRegistreCoquille::ExecuterRepondeur(const std::string& id, int32_t tag) const {
    for (const auto& [cle, r] : repondeurs_) {
        if (cle != id || (r.Concerne && !r.Concerne())) continue;
        r.Executer(tag);
        return true;
    }
    return false;
}

bool TRegistreCoquille::Executer(const std::string& id, int32_t tag) const {
    const TCommandeCoquille* c = Commande(id);
    if (c && c->Executer) {
        if (c->Active && !c->Active()) return false;
        c->Executer(tag);
        return true;
    }
    for (const auto& [cle, r] : repondeurs_) {
        if (cle != id || (r.Concerne && !r.Concerne())) continue;
        r.Executer(tag);
        return true;
    }
    return false;
}

bool TRegistreCoquille::Visible(const std::string& id) const {
    const TCommandeCoquille* c = Commande(id);
    if (!c) return false;
    if (c->Executer) return true;
    return std::any_of(repondeurs_.begin(), repondeurs_.end(), [&](const auto& p) { return p.first == id; });
}

bool TRegistreCoquille::Active(const std::string& id) const {
    if (!Visible(id)) return false;
    const TCommandeCoquille* c = Commande(id);
    if (c->Active && !c->Active()) return false;
    if (c->Executer) return true;
    // a shared command is enabled when some screen takes it now
    return std::any_of(repondeurs_.begin(), repondeurs_.end(),
                       [&](const auto& p) { return p.first == id && (!p.second.Concerne || p.second.Concerne()); });
}

bool TRegistreCoquille::AjouterBlocParametres(TBlocParametres bloc) {
    if (bloc.Cle.empty()) return false;
    if (std::any_of(blocs_.begin(), blocs_.end(), [&](const TBlocParametres& b) { return b.Cle == bloc.Cle; })) return false;
    const auto cle = [this](const std::string& c) {
        return std::find_if(blocs_.begin(), blocs_.end(), [&](const TBlocParametres& b) { return b.Cle == c; });
    };
    const std::string nouvelle = bloc.Cle;
    if (const auto precedent = bloc.Apres.empty() ? blocs_.end() : cle(bloc.Apres); precedent != blocs_.end())
        blocs_.insert(precedent + 1, std::move(bloc));
    else
        blocs_.push_back(std::move(bloc));
    // a block registered earlier that must follow this one moves behind it
    for (size_t i = 0; i < blocs_.size(); ++i)
        if (blocs_[i].Apres == nouvelle) {
            TBlocParametres suivant = std::move(blocs_[i]);
            blocs_.erase(blocs_.begin() + long(i));
            blocs_.insert(cle(nouvelle) + 1, std::move(suivant));
            break;
        }
    return true;
}

bool TRegistreCoquille::AjouterSousMenuParametres(const std::string& menu, int onglet) {
    if (menu.empty() || onglet < 0 || onglet >= kNombreOngletsParametres) return false;
    for (auto& [m, o] : sousMenusParametres_)
        if (m == menu) {
            o = onglet;
            return true;
        }
    sousMenusParametres_.emplace_back(menu, onglet);
    return true;
}

int TRegistreCoquille::OngletSousMenuParametres(const std::string& menu) const {
    for (const auto& [m, o] : sousMenusParametres_)
        if (m == menu) return o;
    return -1;
}

void TRegistreCoquille::AjouterCrochet(const std::string& liste, std::function<void(uint32_t)> routine) {
    if (routine) crochets_.emplace_back(liste, std::move(routine));
}

void TRegistreCoquille::AppelerCrochets(const std::string& liste, uint32_t numero) const {
    for (const auto& [nom, r] : crochets_)
        if (nom == liste) r(numero);
}

void TRegistreCoquille::AjouterTest(const std::string& liste, std::function<bool(uint32_t)> test) {
    if (test) tests_.emplace_back(liste, std::move(test));
}

bool TRegistreCoquille::UnTestVrai(const std::string& liste, uint32_t numero) const {
    return std::any_of(tests_.begin(), tests_.end(), [&](const auto& p) { return p.first == liste && p.second(numero); });
}

size_t TRegistreCoquille::NombreCrochets(const std::string& liste) const {
    return static_cast<size_t>(std::count_if(crochets_.begin(), crochets_.end(), [&](const auto& p) { return p.first == liste; }) +
                               std::count_if(tests_.begin(), tests_.end(), [&](const auto& p) { return p.first == liste; }));
}

bool TRegistreCoquille::ReserverCrochet(const std::string& crochet, const std::string& proprietaire) {
    for (const auto& [nom, qui] : proprietaires_)
        if (nom == crochet) return qui == proprietaire;
    proprietaires_.emplace_back(crochet, proprietaire);
    return true;
}

std::string TRegistreCoquille::ProprietaireCrochet(const std::string& crochet) const {
    for (const auto& [nom, qui] : proprietaires_)
        if (nom == crochet) return qui;
    return {};
}

void TRegistreCoquille::Vider() { *this = TRegistreCoquille(); }

TRegistreCoquille& RegistreCoquille() {
    static TRegistreCoquille r;
    return r;
}

void InitialiserRegistreCoquille() {
    RegistreCoquille().Vider();
}

void FinaliserRegistreCoquille() {
    AdministrationEcrans = {};
    CahierTextesEcrans = {};
    CommunicationEcrans = {};
    EditionsEcrans = {};
    EmploiDuTempsEcrans = {};
    VieScolaireEcrans = {};
    WebEcrans = {};
    InitialiserRegistreCoquille();
}

} // namespace tvl
