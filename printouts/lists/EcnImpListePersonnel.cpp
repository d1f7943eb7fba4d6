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
constexpr uint8_t kGenreImpressionPersonnels = 21;
constexpr int kCodeSMSPersonnel = 13, kCodeDestEmailPersonnel = 15, kCodeSanctionPersonnel = 16, kCodeLoginPersonnel = 17,
              kCodeMotDePassePersonnel = 18, kCodeUtilisateurPersonnel = 19, kCodeParentsPersonnel = 20;

TFicheImpListePersonnel* OuverteEcnImpListePersonnel = nullptr;

TVyxSortedStringList* ListeEcranPersonnels() {
    TFicheListeAgents* f = FicheListePersonnels();
    return f && f->Active ? f->Liste : nullptr;
}

bool EstCase(int code) {
    return code == kCodeSMSPersonnel || code == kCodeDestEmailPersonnel || code == kCodeSanctionPersonnel || code == kCodeParentsPersonnel;
}

} // namespace

std::string TexteImpListePersonnel(int code) {
    std::string support = "x";
    if (code == kCodeSMSPersonnel) LireTelPortableAgentCourant(support);
    if (code == kCodeDestEmailPersonnel) LireEmailAgentCourant(support);
    if (EstCase(code)) return !support.empty() && TexteColonnePersonnel(code) == "1" ? "1" : "0";
    if (code == kCodeUtilisateurPersonnel) return {};
    if (code == kCodeLoginPersonnel && ModeEnseignant()) return {};
    // comme la liste le montre : masqué pour qui ne peut pas modifier la liste
    return TexteColonnePersonnel(code);
}

SourceLignesEcran<TFicheListeAgents::Ligne> SourceListePersonnels() {
    using Ligne = TFicheListeAgents::Ligne;
    SourceLignesEcran<Ligne> s;
    s.Montrees = [] {
        TFicheListeAgents* f = FicheListePersonnels();
        return f && f->Active ? f->Lignes : std::vector<Ligne>{};
    };
    s.Selectionnees = [] { return LignesSelectionneesListe(ListeEcranPersonnels()); };
    s.Tout = [] {
        std::vector<Ligne> v;
        TTableStockage* t = UniteAgents().Table();
        if (!t) return v;
        TPositionSauvee garde(t);
        AgentsParcourirSaufInspecteurs(
            [](void* d) {
                static_cast<std::vector<Ligne>*>(d)->push_back({"", "", StockageNumeroRecordCourant(UniteAgents().Table())});
                return false;
            },
            &v);
        if (TFicheListeAgents* f = FicheListePersonnels()) f->Trier(v);
        return v;
    };
    return s;
}

TFicheImpListePersonnel::TFicheImpListePersonnel(QWidget* owner)
    : TFicheImpListeColonnes(owner, {.Nom = "FicheImpListePersonnel",
                                     .Options = kOptionsEcnImpListePersonnel,
                                     .Genre = kGenreImpressionPersonnels,
                                     .Largeur = 580,
                                     .Hauteur = 545,
                                     .CleTitreFenetre = "EcnImpListePersonnelTitreFenetre",
                                     .CleEntete = "EcnImpListePersonnelListeDuPersonnel",
                                     .CleTitreDocument = "EcnImpListePersonnelTitreDocument"}) {
    if (CompterAgentsSaufInspecteurs() == 0) Erreur = TraduireCle("TvlRepImpressionAucuneDonneeNaEteSaisie");
    OuverteEcnImpListePersonnel = this;
}

TFicheImpListePersonnel::~TFicheImpListePersonnel() {
    if (OuverteEcnImpListePersonnel == this) OuverteEcnImpListePersonnel = nullptr;
}

void TFicheImpListePersonnel::MontrerRessources() {
    QRVCLImprimante1->SetBandeauTitreAffichage(false);
    DefinirNombresLignes(*QRVCLImprimante1, SourceListePersonnels());
}

std::vector<ColonneEcran> TFicheImpListePersonnel::ColonnesEcran() { return ColonnesMontreesListe(ListeEcranPersonnels()); }

void TFicheImpListePersonnel::Remplir() {
    for (const TFicheListeAgents::Ligne& l : LignesAImprimer(SourceListePersonnels(), RessourceCochee(*QRVCLImprimante1))) {
        lignes_.Nouvelle().NumeroEnregistrement = l.Agent;
        lignes_.Ajouter();
    }
}

void TFicheImpListePersonnel::DessinerCellule(int code, TQRVCLBande& b, int32_t ligne, const TEtatLigne& etat, TCanvas& c,
                                              TRect& rect) {
    if (etat.LigneTitre) {
        if (ligne == 0) Colonnes->DessinerTitre(b, c, rect, NomColonneGenre(kGenreImpressionPersonnels, code));
        return;
    }
    if (!etat.LigneLue || !lignes_.Existe()) return;
    TTableStockage* agents = UniteAgents().Table();
    if (!agents) return;
    TPositionSauvee garde(agents);
    if (!StockageAllerAuRecord(agents, lignes_.Courante().NumeroEnregistrement)) return;
    const std::string texte = TexteImpListePersonnel(code);
    if (EstCase(code)) return DessinerCaseOuiNon(b, QRVCLReport1, c, rect, texte == "1", DT_CENTER | DT_TOP, 0.875);
    b.DessinerCellule(c, rect, texte, DT_LEFT | DT_VCENTER, 15, clWhite, 0, clBlack, true);
}

bool LancerImpListePersonnel(bool requeteSeule) {
    if (requeteSeule) return true;
    return OuvrirFicheImpression<TFicheImpListePersonnel>(TraduireCle("TvlRepImpressionImpressionImpossible"));
}

void InitialiserImpListePersonnel() { InscrireImpressionEcran(kOptionsEcnImpListePersonnel, LancerImpListePersonnel); }

void FinaliserImpListePersonnel() {
    if (OuverteEcnImpListePersonnel) OuverteEcnImpListePersonnel->Close();
    DesinscrireImpressionEcran(kOptionsEcnImpListePersonnel);
}

} // namespace tvl
