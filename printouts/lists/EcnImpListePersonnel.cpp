/*
 * Turns the staff list shown on screen into a printed table. A request captures the screen's
 * columns and rows, SourceListePersonnels derives from it the rows to offer, and Remplir copies
 * the chosen ones into print lines that keep a record number and no text. Text is read when a cell
 * is drawn: the table is moved to the line's record, then the column is read from that current
 * record. The table's current position is therefore shared state, and positioning has to come
 * before reading.
 */
#include "printouts/lists/EcnImpListePersonnel.h"

#include "controls/VclListeTriee.h"
#include "dialogs/ColonnesListes.h"
#include "objectdb/Traduction.h"
#include "print/engine/VclQrBande.h"
#include "print/engine/VclQrListeParametrable.h"
#include "print/panel/ColonnesImpressionListe.h"
#include "print/panel/LiaisonFicheImpression.h"
#include "print/panel/VclQrImprimante.h"
#include "printouts/dispatch/LancementImpressions.h"
#include "tables/UniteTable.h"
#include "tables/personnes/TvlAgent.h"
#include "tables/utilisateurs/ConnexionEnseignant.h"

namespace tvl {

using namespace vcl;

namespace {

constexpr const char* kOptionsEcnImpListePersonnel = "impListePersonnel";
// Used both to build the form and to look up title names in DessinerCellule; the two uses must
// stay on the same value.
constexpr uint8_t kGenreImpressionPersonnels = 21;
constexpr int kCodeSMSPersonnel = 13, kCodeDestEmailPersonnel = 15, kCodeSanctionPersonnel = 16, kCodeLoginPersonnel = 17,
              kCodeMotDePassePersonnel = 18, kCodeUtilisateurPersonnel = 19, kCodeParentsPersonnel = 20;

TFicheImpListe* OuverteEcnImpListePersonnel = nullptr;

// Asked twice per cell, once to reduce the text to "1" or "0" and once to choose the drawing, so a
// code added here changes both together.
bool EstCase(int code) {
    return code == kCodeSMSPersonnel || code == kCodeDestEmailPersonnel || code == kCodeSanctionPersonnel || code == kCodeParentsPersonnel;
}

} // namespace

std::string TexteImpListePersonnel(int code) {
    // Starts non-empty so that boxes needing no number or address pass the test below. For code 16
    // it stays "x" and the column's own "1" decides; for code 13 an empty mobile number gives "0"
    // even if the column says "1".
    std::string support = "x";
    if (code == kCodeSMSPersonnel) LireTelPortableAgentCourant(support);
    if (code == kCodeDestEmailPersonnel) LireEmailAgentCourant(support);
    if (EstCase(code)) return !support.empty() && TexteColonnePersonnel(code) == "1" ? "1" : "0";
    // This column prints blank for everyone, whereas the login below is blank only in teacher
    // mode.
    if (code == kCodeUtilisateurPersonnel) return {};
    if (code == kCodeLoginPersonnel && ModeEnseignant()) return {};
    // comme la liste le montre : masqué pour qui ne peut pas modifier la liste
    return TexteColonnePersonnel(code);
}

DemandeImpLignes<LigneListeAgents> DemandeListePersonnels() {
    DemandeImpLignes<LigneListeAgents> d;
    d.Liste = ListePersonnelsMontree();
    d.Montrees = LignesPersonnelsMontrees();
    return d;
}

SourceLignesEcran<LigneListeAgents> SourceListePersonnels(const DemandeImpLignes<LigneListeAgents>& demande) {
    using Ligne = LigneListeAgents;
    SourceLignesEcran<Ligne> s = SourceDemande(demande);
    // Captures nothing from the request: these rows are read from the table each time the function
    // runs, and a missing table gives an empty list.
    s.Tout = [] {
        std::vector<Ligne> v;
        TTableStockage* t = UniteAgents().Table();
        if (!t) return v;
        // The walk below moves the table's current record, so the guard is held until the rows are
        // collected and sorted.
        TPositionSauvee garde(t);
        // The callback is a plain function with no capture, hence the vector passed as an untyped
        // pointer and the table fetched again inside. It returns false for each record so that the
        // walk continues.
        AgentsParcourirSaufInspecteurs(
            [](void* d) {
                // Both text fields are left empty; the record number alone identifies the row
                // handed to the sort.
                static_cast<std::vector<Ligne>*>(d)->push_back({"", "", StockageNumeroRecordCourant(UniteAgents().Table())});
                return false;
            },
            &v);
        TrierLignesPersonnels(v);
        return v;
    };
    return s;
}

TFicheImpListePersonnel::TFicheImpListePersonnel(QWidget* owner)
    : TFicheImpListePersonnel(DemandeListePersonnels(), owner) {}

// Demande is initialised after the base class, so nothing run by the base constructor can rely on
// it.
TFicheImpListePersonnel::TFicheImpListePersonnel(DemandeImpLignes<LigneListeAgents> demande, QWidget* owner)
    : TFicheImpListeColonnes(owner, {.Nom = "FicheImpListePersonnel",
                                     .Options = kOptionsEcnImpListePersonnel,
                                     .Genre = kGenreImpressionPersonnels,
                                     .Largeur = 580,
                                     .Hauteur = 545,
                                     .CleTitreFenetre = "EcnImpListePersonnelTitreFenetre",
                                     .CleEntete = "EcnImpListePersonnelListeDuPersonnel",
                                     .CleTitreDocument = "EcnImpListePersonnelTitreDocument",
                                     .Ouverte = &OuverteEcnImpListePersonnel}),
      Demande(std::move(demande)) {
    // Tests the whole table rather than the request: an empty selection does not set this error.
    if (CompterAgentsSaufInspecteurs() == 0) Erreur = TraduireCle("TvlRepImpressionAucuneDonneeNaEteSaisie");
}

void TFicheImpListePersonnel::MontrerRessources() {
    QRVCLImprimante1->SetBandeauTitreAffichage(false);
    // Built from the same source as the rows in Remplir, so the counts announced and the lines
    // printed follow the same rules.
    DefinirNombresLignes(*QRVCLImprimante1, SourceListePersonnels(Demande));
}

std::vector<ColonneEcran> TFicheImpListePersonnel::ColonnesEcran() { return Demande.Liste.Colonnes; }

void TFicheImpListePersonnel::Remplir() {
    for (const LigneListeAgents& l : LignesAImprimer(SourceListePersonnels(Demande), RessourceCochee(*QRVCLImprimante1))) {
        // The line is filled between Nouvelle and Ajouter.
        lignes_.Nouvelle().NumeroEnregistrement = l.Agent;
        lignes_.Ajouter();
    }
}

void TFicheImpListePersonnel::DessinerCellule(int code, TQRVCLBande& b, int32_t ligne, const TEtatLigne& etat, TCanvas& c,
                                              TRect& rect) {
    if (etat.LigneTitre) {
        // Titles take a single line here; for another title line the cell is left alone.
        if (ligne == 0) Colonnes->DessinerTitre(b, c, rect, NomColonneGenre(kGenreImpressionPersonnels, code));
        return;
    }
    if (!etat.LigneLue || !lignes_.Existe()) return;
    TTableStockage* agents = UniteAgents().Table();
    if (!agents) return;
    TPositionSauvee garde(agents);
    // If the record can't be reached the cell stays undrawn, rather than showing the text of
    // whichever record was current.
    if (!StockageAllerAuRecord(agents, lignes_.Courante().NumeroEnregistrement)) return;
    const std::string texte = TexteImpListePersonnel(code);
    if (EstCase(code)) return DessinerCaseOuiNon(b, QRVCLReport1, c, rect, texte == "1", DT_CENTER | DT_TOP, 0.875);
    b.DessinerCellule(c, rect, texte, DT_LEFT | DT_VCENTER, 15, clWhite, 0, clBlack, true);
}

bool LancerImpListePersonnel(bool requeteSeule) {
    return LancerFicheImpListe<TFicheImpListePersonnel>(requeteSeule, DemandeListePersonnels);
}

void InitialiserImpListePersonnel() { InscrireImpressionEcran(kOptionsEcnImpListePersonnel, LancerImpListePersonnel); }

// Uses the same options key as the registration above, and the pointer whose address the
// constructor gave to the base class.
void FinaliserImpListePersonnel() { FermerFicheImpListe(OuverteEcnImpListePersonnel, kOptionsEcnImpListePersonnel); }

} // namespace tvl
