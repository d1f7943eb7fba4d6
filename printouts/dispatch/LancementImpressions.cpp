#include "printouts/dispatch/LancementImpressions.h"

#include <map>
#include <string>
#include <string_view>

#include "controls/AdministrationPourEcrans.h"
#include "controls/EditionsPourEcrans.h"
#include "controls/EtatFenetre.h"

namespace tvl {

namespace {

constexpr int kOngletServicesImpression = 2;
constexpr int kOngletResultatsImpression = 5;

std::map<std::string, TOuvertureImpression>& Inscrites() {
    static std::map<std::string, TOuvertureImpression> m;
    return m;
}

// Les services d'une ressource, une clé par genre (1 matières, 2 professeurs, 3 classes, 4 groupes,
// 5 élèves), comme les vues de ressources les numérotent.
const char* CleServices(int genre) {
    static const char* const kCles[] = {"impServiceMatiere", "impServiceProfesseur", "impServiceClasse", "impServiceGroupe",
                                        "impServiceEleve"};
    return genre >= 1 && genre <= 5 ? kCles[genre - 1] : nullptr;
}

// Les services ne s'impriment qu'avec le droit de les voir, d'où que la commande parte : l'onglet 2 et
// les affichages de services de l'onglet 1 ne cachent pas tous leur bouton sans ce droit.
bool ImpressionAutorisee(const char* cle) {
    for (int genre = 1; genre <= 5; ++genre)
        if (std::string_view(cle) == CleServices(genre)) return AdministrationEcrans.AutoriseAccesService();
    return true;
}

// Le lot de documents par élève depuis l'affichage des informations des élèves : pas sur la page de
// l'emploi du temps de la fiche de l'élève, ni sur la fiche brevet sans son droit, ni sur la page des
// absences tant que sa vue n'a pas encore été montrée.
bool PeutImprimerRessources(const EtatEcransImpression& e) {
    if (e.PageFicheEleve == 3) return false;
    if (e.PageFicheEleve == 7 && !AdministrationEcrans.AutoriseImpressionNotanet()) return false;
    if (e.PageFicheEleve == 10 && e.AffichageAbsencesVS == 0) return false;
    return true;
}

const char* DocumentsEleve(const EtatEcransImpression& e) { return PeutImprimerRessources(e) ? "impDocumentsEleve" : nullptr; }

// L'onglet des données, par vue de ressources ; la page des professeurs n'en choisit aucune.
const char* ImpressionRessources(const EtatEcransImpression& e) {
    switch (e.Vue) {
    case kVueRessourceMatieres:
        if (e.AffichageMatiere == 1) return "impListeMatiere";
        if (e.AffichageMatiere == 2) return CleServices(1);
        return nullptr;
    case kVueRessourceAucune:
    case kVueRessourceProfesseurs:
        if (e.MaitreDeStageAffiche) return "impDonneeMaitreDeStage";
        if (e.PageDonnees != kPageProfesseurs) return nullptr;
        if (e.PageProfesseur == kPageListeProfesseurs) return "impListeProfesseur";
        if (e.PageProfesseur == kPageBasesProfesseurs) return "impListeBasesProf";
        if (e.PageProfesseur == kPageFichesProfesseurs) return "impFicheProfesseur";
        if (e.PageProfesseur == kPageAbsencesProfesseurs) return "impListeAbsenceProf";
        if (e.PageProfesseur == kPageStatAbsencesProfesseurs) return "impStatAbsenceProf";
        if (e.PageProfesseur == kPageServicesProfesseurs) return CleServices(2);
        if (e.PageProfesseur == kPageCahierTexteProfesseurs) return "impCahierTexteProfesseur";
        return nullptr;
    case kVueRessourceClasses:
        if (e.AffichageClasse == 1) return "impListeClasse";
        if (e.AffichageClasse == 2) return DocumentsEleve(e);
        if (e.AffichageClasse == 4) return "impTrombinoscopeEleve";
        if (e.AffichageClasse == 9) return "impTrombinoscopeProf";
        if (e.AffichageClasse == 7) return CleServices(3);
        if (e.AffichageClasse == 5) return "impCahierTexteClasse";
        return nullptr;
    case kVueRessourceGroupes:
        if (e.VueGroupe == kVueListeGroupe) return "impListeGroupe";
        if (e.VueGroupe == kVueInfosElevesGroupe) return DocumentsEleve(e);
        if (e.VueGroupe == kVueTrombinoscopeGroupe) return "impTrombinoscopeEleve";
        if (e.VueGroupe == kVueServicesGroupe) return CleServices(4);
        if (e.VueGroupe == kVueCahierTexteGroupe) return "impCahierTexteGroupe";
        return nullptr;
    case kVueRessourceEleves:
        if (e.SousVueEleve == kSousVueListe) return "impListeEleve";
        if (e.SousVueEleve == kSousVueFiches) return DocumentsEleve(e);
        if (e.SousVueEleve == kSousVueServices) return CleServices(5);
        return nullptr;
    case kVueRessourceResponsables:
        return e.VueResponsable == kVueListeResponsables || e.VueResponsable == kVueListeRespEleve ? "impListeResponsable"
                                                                                                   : nullptr;
    case kVueRessourceMaitresStage: return e.MaitreDeStageAffiche ? "impDonneeMaitreDeStage" : nullptr;
    case kVueRessourcePersonnels: return e.FichePersonnelAffichee ? "impFichePersonnel" : "impListePersonnel";
    case kVueRessourceInspecteurs: return e.FicheInspecteurAffichee ? "impFicheInspecteur" : "impListeInspecteur";
    default: return nullptr;
    }
}

} // namespace

// L'onglet des résultats, par page et par vue de ses pages des classes et des groupes ; les autres
// pages gardent les répondeurs de leurs écrans.
const char* ImpressionResultats(const EtatEcransImpression& e) {
    switch (e.PageResultats) {
    // la page des professeurs : son impression dit elle-même si la vue des moyennes est ancrée
    case 1: return "impResultatProfesseurMoyenne";
    case 2:
        if (e.VueResultatGroupeClasse == 1) return "impResultatClasseMoyenne";
        if (e.VueResultatGroupeClasse == 2) return "impResultatGraphe";
        if (e.VueResultatGroupeClasse == 3) return "impProfilClasse";
        return nullptr;
    case 3: return e.VueResultatGroupeClasse == 1 ? "impResultatGroupeMoyenne" : nullptr;
    case 4: return "impResultatSimulations";
    case 5: return e.Vue == kVueRessourceClasses ? "impResultatZentil" : nullptr;
    // la page du brevet : l'impression de son sous-écran
    case 8:
        if (e.EcranFicheBrevet == 1) return "impResultatBrevet";
        if (e.EcranFicheBrevet == 2) return "impResultatBrevetProf";
        if (e.EcranFicheBrevet == 3) return "impResultatBrevetRecap";
        return nullptr;
    default: return nullptr;
    }
}

// L'onglet des statistiques, par page ; ses écrans publient ce que les impressions lisent
// (results/statistics/DemandesImpStatistiques.h).
const char* ImpressionStatistiques(const EtatEcransImpression& e) {
    switch (e.PageStatistiques) {
    case kNumeroStatPunitions: return "impStatPunition";
    case kNumeroStatSanctions: return "impStatSanction";
    case kNumeroStatProfilsClasse: return "impProfilClasse";
    case kNumeroStatEtablissements: return "impStatEtablissement";
    default: return nullptr;
    }
}

const char* ImpressionDeLEcran(const EtatEcransImpression& e) {
    if (e.Onglet == kOngletDonnees) return ImpressionRessources(e);
    if (e.Onglet == kOngletResultatsImpression) return ImpressionResultats(e);
    if (e.Onglet == kOngletStatistiques) return ImpressionStatistiques(e);
    // l'onglet des services imprime les services du genre montré, comme leurs affichages de l'onglet 1
    if (e.Onglet == kOngletServicesImpression) return CleServices(e.GenreServices);
    return nullptr;
}

void InscrireImpressionEcran(const char* cle, TOuvertureImpression ouvrir) { Inscrites()[cle] = std::move(ouvrir); }
void DesinscrireImpressionEcran(const char* cle) { Inscrites().erase(cle); }

bool LancerImpressionEcranCourant(bool requeteSeule) {
    // un mode de consultation sans impressions n'en ouvre aucune, même appelé hors du menu
    if (!AdministrationEcrans.AutoriseImpressions()) return false;
    const char* cle = ImpressionDeLEcran(LireEtatEcransImpression());
    if (!cle || !ImpressionAutorisee(cle)) return false;
    const auto i = Inscrites().find(cle);
    if (i == Inscrites().end() || !i->second) return false;
    return i->second(requeteSeule);
}

void InitialiserLancementImpressions() { EditionsEcrans.LancerImpressionEcranCourant = LancerImpressionEcranCourant; }

void FinaliserLancementImpressions() {
    EditionsEcrans.LancerImpressionEcranCourant = [](bool) { return false; };
    Inscrites().clear();
}

} // namespace tvl
