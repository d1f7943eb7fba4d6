/*
 * Turns a list of staff members into pages of identity lines and prints them through a panel.
 * TFicheImpFicheAgents holds the common run, and the FormeFicheAgents it receives supplies the
 * names, the source of members and the function that adds one member's lines. RemplirFiches makes
 * each member current before calling that function, because the readers ending in AgentCourant
 * take no number. A file-wide pointer remembers the open staff form so that
 * FinaliserImpFichePersonnel can close it.
 */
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

// Does not own the form: the constructor sets it and the destructor clears it.
TFicheImpFichePersonnel* OuverteEcnImpFichePersonnel = nullptr;

// Turns a reader that fills a string into one that returns it, so readers can stand directly in
// the calls that add lines.
std::string Lire(void (*lire)(std::string&)) {
    std::string t;
    lire(t);
    return t;
}

bool SurAgent(uint32_t agent, const std::function<void()>& action) { return SurEnregistrement(UniteAgents(), agent, action); }

} // namespace

// Needs a current member, and leaves the frame open so that the caller can add its own rows; the
// caller must then add kLigneFicheFinSection, as AjouterFichePersonnel does.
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

TFicheImpFicheAgents::TFicheImpFicheAgents(QWidget* owner, const FormeFicheAgents& forme, DemandeImpLignes<LigneListeAgents> demande)
    : TFicheImpFicheIdentite(owner, forme.Nom, forme.CleTitreDocument), Demande(std::move(demande)), forme_(forme) {
    TQRVCLImprimante& p = *QRVCLImprimante1;
    p.SetContenu_Affichage(false);
    p.SetBandeauTitreAffichage(false);
    p.SetOptions_Affichage(false);
    p.SetImprimerTraitSeparation(false);
    dessin_.LargeurGauche = 900;
    dessin_.LargeurDroite = 900;
    RelierFicheImpression(this);
}

void TFicheImpFicheAgents::FormShow() {
    OuvrirPanneauImpression(*this, *QRVCLImprimante1, 500, 325, TraduireCle(forme_.CleTitreFenetre));
    ChargerPanneauImpression(*QRVCLImprimante1, forme_.Options);
    // Set after the saved options are loaded, so the title banner stays off whatever they hold.
    QRVCLImprimante1->SetBandeauTitreAffichage(false);
    // The counts come from the same source that RemplirFiches prints from.
    DefinirNombresLignes(*QRVCLImprimante1, forme_.Source(Demande));
}

void TFicheImpFicheAgents::FormClose() { SauverPanneauImpression(*QRVCLImprimante1, forme_.Options); }

void TFicheImpFicheAgents::QRVCLImprimante1InitialiserLesParametres() { EnteteSansPiedImpression(*QRVCLImprimante1, false, ""); }

void TFicheImpFicheAgents::RemplirFiches(TLignesFicheIdentite& fiche, uint32_t parPage) {
    for (const LigneListeAgents& l : LignesAImprimer(forme_.Source(Demande), RessourceCochee(*QRVCLImprimante1))) {
        // The person changes before any line is added. A member who cannot be made current adds no
        // line and no padding, so no empty page stands in for him.
        fiche.ChangerPersonne(l.Agent);
        // un membre qu'un autre poste a supprimé entre-temps n'a pas de fiche
        if (SurAgent(l.Agent, [&] { forme_.AjouterFiche(fiche); })) fiche.CompleterPage(parPage);
    }
}

TFicheImpFichePersonnel::TFicheImpFichePersonnel(QWidget* owner) : TFicheImpFichePersonnel(DemandeListePersonnels(), owner) {}

TFicheImpFichePersonnel::TFicheImpFichePersonnel(DemandeImpLignes<LigneListeAgents> demande, QWidget* owner)
    : TFicheImpFicheAgents(owner,
                           {"FicheImpFichePersonnel", "EcnImpFichePersonnelTitreDocument", kOptionsEcnImpFichePersonnel,
                            "EcnImpFichePersonnelTitreFenetre", SourceListePersonnels, AjouterFichePersonnel},
                           std::move(demande)) {
    // This callback and the next look the member up by number, so they do not depend on which
    // member is current.
    dessin_.AUnPortable = [](uint32_t agent) {
        std::string portable;
        TelPortableAgent(agent, portable);
        return !portable.empty();
    };
    dessin_.AccepteSMS = [](uint32_t agent) { return AutorisationSMSAgent(agent); };
    // Inspectors do not count here: with no other staff the form is still built, but carries an
    // error text.
    if (CompterAgentsSaufInspecteurs() == 0) Erreur = TraduireCle("TvlRepImpressionAucuneDonneeNaEteSaisie");
    OuverteEcnImpFichePersonnel = this;
}

TFicheImpFichePersonnel::~TFicheImpFichePersonnel() {
    // A newer form may have taken the pointer over, and destroying the older one must not lose it.
    if (OuverteEcnImpFichePersonnel == this) OuverteEcnImpFichePersonnel = nullptr;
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
