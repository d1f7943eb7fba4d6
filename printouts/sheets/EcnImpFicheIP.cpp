/*
 * Prints identity sheets for inspectors by giving the generic agent sheet form an inspector list
 * and a function that fills one sheet. The launcher is registered under the same key that names
 * the form's options, and opening it builds the form from the current inspector list request. A
 * file-level pointer remembers the latest form so that shutdown can close it before the launcher
 * is unregistered.
 */
#include "printouts/sheets/EcnImpFicheIP.h"

#include <string>
#include <vector>

#include "objectdb/TableauIndices.h"
#include "objectdb/Traduction.h"
#include "print/panel/LiaisonFicheImpression.h"
#include "print/panel/VclQrImprimante.h"
#include "printouts/dispatch/LancementImpressions.h"
#include "printouts/lists/EcnImpListeIP.h"
#include "printouts/sheets/EcnImpFichePersonnel.h"
#include "tables/NumerosTables.h"
#include "tables/personnes/TvlAgent.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/personnes/TvlRelationAgentDiscipline.h"

namespace tvl {

using namespace vcl;

namespace {

constexpr const char* kOptionsEcnImpFicheInspecteur = "impFicheInspecteur";
// Les colonnes de l'identifiant et du mot de passe dans la liste des inspecteurs.
constexpr int kCodeLogin = 14, kCodeMotDePasse = 15;

TFicheImpFicheInspecteur* OuverteEcnImpFicheInspecteur = nullptr;

} // namespace

// Works on the current agent, which must be selected beforehand: the email, list texts and
// relations are read without an agent key. The order of calls is the order of rows on the sheet.
void AjouterFicheInspecteur(TLignesFicheIdentite& f) {
    AjouterIdentiteAgent(f, "EcnAffInfosIPIdentIdentite", false);
    std::string email;
    LireEmailAgentCourant(email);
    f.Libelles(TraduireCle("EcnAffInfosPersonnelIdentEmail"));
    f.Valeurs(email);
    f.Ajouter(kLigneFicheFinSection);
    f.Vides(1);
    f.Ajouter(kLigneFicheSection, TraduireCle("EcnAffInfosIPAcademie"));
    f.Vides(1);
    f.Libelles(TraduireCle("TvlColonIdentifiant"), TraduireCle("TvlColonMotDePasse"));
    f.Valeurs(TexteImpListeInspecteur(kCodeLogin), TexteImpListeInspecteur(kCodeMotDePasse));
    f.Libelles(TraduireCle("EcnAffInfosIPIdentLabelProf"));
    TTableauIndices disciplines;
    // The callback collects the agent's disciplines into the index table, which must be complete
    // before the teachers are looked up from it.
    AgentCourantParcourirRelations(AjouterDisciplineRelationCourante, &disciplines);
    const std::vector<uint32_t> professeurs = ProfesseursDesDisciplines(disciplines);
    for (const uint32_t p : professeurs) f.Valeurs(FormaterNomProfesseur(p, true, 2));
    // Keeps one empty value row under the teachers label when no teacher matches.
    if (professeurs.empty()) f.Valeurs({});
    f.Ajouter(kLigneFicheFinSection);
}

TFicheImpFicheInspecteur::TFicheImpFicheInspecteur(DemandeImpLignes<LigneListeAgents> demande, QWidget* owner)
    : TFicheImpFicheAgents(owner,
                           {"FicheImpFicheInspecteur", "EcnImpFicheInspecteurTitreDocument", kOptionsEcnImpFicheInspecteur,
                            "EcnImpFicheInspecteurTitreFenetre", SourceListeInspecteurs, AjouterFicheInspecteur},
                           std::move(demande)) {
    // The form is still built when there are no inspectors; the condition is reported through
    // Erreur.
    if (CompterInspecteurs() == 0) Erreur = TraduireCle("TvlRepImpressionAucuneDonneeNaEteSaisie");
    OuverteEcnImpFicheInspecteur = this;
}

TFicheImpFicheInspecteur::~TFicheImpFicheInspecteur() {
    // The comparison matters if a second form was created meanwhile: destroying the older one must
    // not erase the pointer to the newer.
    if (OuverteEcnImpFicheInspecteur == this) OuverteEcnImpFicheInspecteur = nullptr;
}

bool LancerImpFicheInspecteur(bool requeteSeule) {
    // A query-only call answers that the printout is available without opening a form.
    if (requeteSeule) return true;
    return OuvrirFicheImpression<TFicheImpFicheInspecteur>(DemandeListeInspecteurs());
}

void InitialiserImpFicheInspecteur() { InscrireImpressionEcran(kOptionsEcnImpFicheInspecteur, LancerImpFicheInspecteur); }

void FinaliserImpFicheInspecteur() {
    if (OuverteEcnImpFicheInspecteur) OuverteEcnImpFicheInspecteur->Close();
    DesinscrireImpressionEcran(kOptionsEcnImpFicheInspecteur);
}

} // namespace tvl
