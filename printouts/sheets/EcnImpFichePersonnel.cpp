#include "printouts/sheets/EcnImpFichePersonnel.h"

#include "objectdb/Traduction.h"
#include "print/engine/VclQrBande.h"
#include "print/panel/LiaisonFicheImpression.h"
#include "print/panel/VclQrImprimante.h"
#include "printouts/dispatch/LancementImpressions.h"
#include "printouts/lists/EcnImpListePersonnel.h"
#include "tables/NumerosTables.h"
#include "tables/personnes/TvlAgent.h"

namespace tvl {

using namespace vcl;

namespace {

constexpr const char* kOptionsEcnImpFichePersonnel = "impFichePersonnel";

TFicheImpFichePersonnel* OuverteEcnImpFichePersonnel = nullptr;

std::string Lire(void (*lire)(std::string&)) {
    std::string t;
    lire(t);
    return t;
}

bool SurAgent(uint32_t agent, const std::function<void()>& action) { return SurEnregistrement(UniteAgents(), agent, action); }

} // namespace

void AjouterIdentiteAgent(TLignesFicheIdentite& f, const char* cleSection, bool caseSMS) {
    std::string nom;
    FormaterNomAgentCourant(2, true, false, nom);
    f.Ajouter(kLigneFicheTitre, nom);
    f.Vides(2);
    f.Ajouter(kLigneFicheSection, TraduireCle(cleSection));
    f.Vides(1);
    f.Libelles(TraduireCle("EcnImpFicheCiviliteNomPrenoms"));
    f.Valeurs(nom);
    f.Libelles(TraduireCle("TvlConstAdresse"));
    f.Valeurs(Lire(LireAdresse1AgentCourant));
    // les lignes suivantes de l'adresse seulement quand elles disent quelque chose
    for (void (*lire)(std::string&) : {LireAdresse2AgentCourant, LireAdresse3AgentCourant, LireAdresse4AgentCourant}) {
        const std::string ligne = Lire(lire);
        if (ligne.find_first_not_of(' ') != std::string::npos) f.Valeurs(ligne);
    }
    f.Libelles(TraduireCle("EcnAffInfosPersonnelIdentCodePostal"), TraduireCle("EcnAffInfosPersonnelIdentVille"));
    f.Valeurs(Lire(LireCodePostalAgentCourant), Lire(LireVilleAgentCourant));
    f.Libelles(TraduireCle("EcnAffInfosPersonnelIdentTelFixe"), TraduireCle("EcnAffInfosPersonnelIdentTelPortable"), caseSMS);
    f.Valeurs(Lire(FormaterTelFixeAgentCourant), Lire(FormaterTelPortableAgentCourant));
}

void AjouterFichePersonnel(TLignesFicheIdentite& f) {
    AjouterIdentiteAgent(f, "EcnAffInfosPersonnelIdentIdentite", true);
    f.Libelles(TraduireCle("EcnAffInfosPersonnelIdentEmail"), TraduireCle("TvlConstFonction"));
    f.Valeurs(Lire(LireEmailAgentCourant), Lire(LireFonctionAgentCourant));
    f.Libelles(TraduireCle("EcnAffInfosPersonnelIdentDestEmail"), TraduireCle("EcnAffInfosPersonnelIdentAutorisationSanction"));
    f.Valeurs(OuiNonFicheIdentite(AutorisationEmailAgentCourant()), OuiNonFicheIdentite(AutorisationSanctionAgentCourant()));
    f.Ajouter(kLigneFicheFinSection);
}

TFicheImpFichePersonnel::TFicheImpFichePersonnel(QWidget* owner) : TFicheImpFichePersonnel(DemandeListePersonnels(), owner) {}

TFicheImpFichePersonnel::TFicheImpFichePersonnel(DemandeImpLignes<LigneListeAgents> demande, QWidget* owner)
    : TFicheImpFicheIdentite(owner, "FicheImpFichePersonnel", "EcnImpFichePersonnelTitreDocument"), Demande(std::move(demande)) {
    TQRVCLImprimante& p = *QRVCLImprimante1;
    p.SetContenu_Affichage(false);
    p.SetBandeauTitreAffichage(false);
    p.SetOptions_Affichage(false);
    p.SetImprimerTraitSeparation(false);
    dessin_.LargeurGauche = 900;
    dessin_.LargeurDroite = 900;
    dessin_.AUnPortable = [](uint32_t agent) {
        std::string portable;
        TelPortableAgent(agent, portable);
        return !portable.empty();
    };
    dessin_.AccepteSMS = [](uint32_t agent) { return AutorisationSMSAgent(agent); };
    RelierFicheImpression(this);
    if (CompterAgentsSaufInspecteurs() == 0) Erreur = TraduireCle("TvlRepImpressionAucuneDonneeNaEteSaisie");
    OuverteEcnImpFichePersonnel = this;
}

TFicheImpFichePersonnel::~TFicheImpFichePersonnel() {
    if (OuverteEcnImpFichePersonnel == this) OuverteEcnImpFichePersonnel = nullptr;
}

void TFicheImpFichePersonnel::FormShow() {
    OuvrirPanneauImpression(*this, *QRVCLImprimante1, 500, 325, TraduireCle("EcnImpFichePersonnelTitreFenetre"));
    ChargerPanneauImpression(*QRVCLImprimante1, kOptionsEcnImpFichePersonnel);
    QRVCLImprimante1->SetBandeauTitreAffichage(false);
    DefinirNombresLignes(*QRVCLImprimante1, SourceListePersonnels(Demande));
}

void TFicheImpFichePersonnel::FormClose() { SauverPanneauImpression(*QRVCLImprimante1, kOptionsEcnImpFichePersonnel); }

void TFicheImpFichePersonnel::QRVCLImprimante1InitialiserLesParametres() { EnteteSansPiedImpression(*QRVCLImprimante1, false, ""); }

void TFicheImpFichePersonnel::RemplirFiches(TLignesFicheIdentite& fiche, uint32_t parPage) {
    for (const LigneListeAgents& l : LignesAImprimer(SourceListePersonnels(Demande), RessourceCochee(*QRVCLImprimante1))) {
        fiche.ChangerPersonne(l.Agent);
        // un membre qu'un autre poste a supprimé entre-temps n'a pas de fiche
        if (SurAgent(l.Agent, [&] { AjouterFichePersonnel(fiche); })) fiche.CompleterPage(parPage);
    }
}

bool LancerImpFichePersonnel(bool requeteSeule) {
    if (requeteSeule) return true;
    return OuvrirFicheImpression<TFicheImpFichePersonnel>(DemandeListePersonnels());
}

void InitialiserImpFichePersonnel() { InscrireImpressionEcran(kOptionsEcnImpFichePersonnel, LancerImpFichePersonnel); }

void FinaliserImpFichePersonnel() {
    if (OuverteEcnImpFichePersonnel) OuverteEcnImpFichePersonnel->Close();
    DesinscrireImpressionEcran(kOptionsEcnImpFichePersonnel);
}

} // namespace tvl
