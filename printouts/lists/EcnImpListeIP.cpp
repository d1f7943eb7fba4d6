/*
 * Prints the list of inspectors, one row each, in the chosen columns. DemandeListeInspecteurs
 * captures the screen's columns, selection and rows; SourceListeInspecteurs turns that request
 * into a source of rows, with "Tout" replaced by a fresh pass over the agents table. The counts on
 * the panel and the rows loaded by Remplir both come from that source, and cells are read from the
 * agent record at drawing time.
 */
#include "printouts/lists/EcnImpListeIP.h"

#include "dialogs/ColonnesListes.h"
#include "objectdb/Traduction.h"
#include "print/engine/VclQrBande.h"
#include "print/panel/ColonnesImpressionListe.h"
#include "print/panel/LiaisonFicheImpression.h"
#include "print/panel/VclQrImprimante.h"
#include "printouts/dispatch/LancementImpressions.h"
#include "tables/NumerosTables.h"
#include "tables/UniteTable.h"
#include "tables/personnes/TvlAgent.h"
#include "tables/utilisateurs/ConnexionEnseignant.h"

namespace tvl {

using namespace vcl;

namespace {

constexpr const char* kOptionsEcnImpListeInspecteur = "impListeInspecteur";
constexpr uint8_t kGenreImpressionInspecteurs = 23;
constexpr int kCodeLoginInspecteur = 14;

TFicheImpListe* OuverteEcnImpListeInspecteur = nullptr;

} // namespace

// Takes no record number: the text is that of the current agent, so the caller must first move to
// the right one, as DessinerCellule does. Only the login column is blanked for a connected
// teacher; other codes pass straight through.
std::string TexteImpListeInspecteur(int code) {
    if (code == kCodeLoginInspecteur && ModeEnseignant()) return {};
    return TexteColonneInspecteur(code);
}

DemandeImpLignes<LigneListeAgents> DemandeListeInspecteurs() {
    DemandeImpLignes<LigneListeAgents> d;
    d.Liste = ListeInspecteursMontree();
    d.Montrees = LignesInspecteursMontrees();
    return d;
}

SourceLignesEcran<LigneListeAgents> SourceListeInspecteurs(const DemandeImpLignes<LigneListeAgents>& demande) {
    using Ligne = LigneListeAgents;
    // Selection and extraction keep what the request gives; only Tout is replaced below. That
    // lambda captures nothing, so it does not depend on the request's lifetime.
    SourceLignesEcran<Ligne> s = SourceDemande(demande);
    s.Tout = [] {
        std::vector<Ligne> v;
        // Only the agent number is set, the two texts staying empty, and Remplir reads nothing but
        // that number. Sorting waits until the rows have all been collected.
        for (const uint32_t n : NumerosDuParcours(UniteAgents(), AgentsParcourirInspecteurs)) v.push_back({"", "", n});
        TrierLignesInspecteurs(v);
        return v;
    };
    return s;
}

TFicheImpListeInspecteur::TFicheImpListeInspecteur(DemandeImpLignes<LigneListeAgents> demande, QWidget* owner)
    : TFicheImpListeColonnes(owner, {.Nom = "FicheImpListeInspecteur",
                                     .Options = kOptionsEcnImpListeInspecteur,
                                     .Genre = kGenreImpressionInspecteurs,
                                     .Largeur = 580,
                                     .Hauteur = 545,
                                     .CleTitreFenetre = "EcnImpListeInspecteurTitreFenetre",
                                     .CleEntete = "EcnImpListeInspecteurListeDesInspecteurs",
                                     .CleTitreDocument = "EcnImpListeInspecteurListeDesInspecteurs",
                                     .CleEspaceInsuffisant = "EcnImpCourriersEnvoyesEspaceImpressionInsuffisant",
                                     .Ouverte = &OuverteEcnImpListeInspecteur}),
      Demande(std::move(demande)) {
    // The form is still built when there are no inspectors; the message left in Erreur carries the
    // refusal.
    if (CompterInspecteurs() == 0) Erreur = TraduireCle("TvlRepImpressionAucuneDonneeNaEteSaisie");
}

void TFicheImpListeInspecteur::MontrerRessources() { DefinirNombresLignes(*QRVCLImprimante1, SourceListeInspecteurs(Demande)); }

// Taken from the captured request, so columns changed on screen after opening have no effect here.
std::vector<ColonneEcran> TFicheImpListeInspecteur::ColonnesEcran() { return Demande.Liste.Colonnes; }

void TFicheImpListeInspecteur::Remplir() {
    // The source is rebuilt at each call, so "Tout" reflects the table as it is when the rows are
    // loaded, not when the form was opened.
    for (const LigneListeAgents& l : LignesAImprimer(SourceListeInspecteurs(Demande), RessourceCochee(*QRVCLImprimante1))) {
        lignes_.Nouvelle().NumeroEnregistrement = l.Agent;
        lignes_.Ajouter();
    }
}

void TFicheImpListeInspecteur::DessinerCellule(int code, TQRVCLBande& b, int32_t ligne, const TEtatLigne& etat, TCanvas& c,
                                               TRect& rect) {
    if (etat.LigneTitre) {
        // Only the first title line draws; on a further one the cell is left alone.
        if (ligne == 0) Colonnes->DessinerTitre(b, c, rect, NomColonneGenre(kGenreImpressionInspecteurs, code));
        return;
    }
    if (!etat.LigneLue || !lignes_.Existe()) return;
    std::string texte;
    // The text must be fetched inside the callback, while the row's agent is the current record.
    // If the callback does not run, texte stays empty and a blank framed cell is drawn.
    SurEnregistrement(UniteAgents(), lignes_.Courante().NumeroEnregistrement, [&] { texte = TexteImpListeInspecteur(code); });
    b.DessinerCellule(c, rect, texte, DT_LEFT | DT_VCENTER, 15, clWhite, 0, clBlack, true);
}

bool LancerImpListeInspecteur(bool requeteSeule) {
    return LancerFicheImpListe<TFicheImpListeInspecteur>(requeteSeule, DemandeListeInspecteurs);
}

void InitialiserImpListeInspecteur() { InscrireImpressionEcran(kOptionsEcnImpListeInspecteur, LancerImpListeInspecteur); }

// The pointer is the one whose address the constructor gave to the base class, and the key is the
// one used at registration.
void FinaliserImpListeInspecteur() { FermerFicheImpListe(OuverteEcnImpListeInspecteur, kOptionsEcnImpListeInspecteur); }

} // namespace tvl
