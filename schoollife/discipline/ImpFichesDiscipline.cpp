/*
 * Prints discipline sheets, one per punishment or per sanction, each starting on a new page. For
 * every chosen row of the request, the record is read into a struct of plain texts, which is then
 * laid out as fixed-height rows with page breaks worked out in advance by counting rows. The form
 * copies those rows into the report's own row table, and the report's callbacks read them back one
 * at a time and draw them in two columns. Column widths have to be measured before the rows are
 * built, since long texts are cut to the width of the value column, and the same widths are kept
 * for the drawing.
 */
#include "schoollife/discipline/ImpFichesDiscipline.h"

#include <QLabel>
#include <QRadioButton>
#include <algorithm>
#include <cmath>

#include "controls/RegistreCoquille.h"
#include "foundation/DateHeure.h"
#include "objectdb/Traduction.h"
#include "platform/vcl/Graphics.h"
#include "print/engine/FormateurColonne.h"
#include "print/engine/VclQrBande.h"
#include "print/panel/LiaisonFicheImpression.h"
#include "print/panel/VclQrImprimante.h"
#include "tables/UniteTable.h"
#include "tables/personnes/TvlAgent.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/structure/TvlClasses.h"
#include "tables/viescolaire/TextesPunitions.h"
#include "tables/viescolaire/TvlNaturePunition.h"
#include "tables/viescolaire/TvlNatureSanction.h"
#include "tables/viescolaire/TvlPunition.h"
#include "tables/viescolaire/TvlSanction.h"

namespace tvl {

using namespace vcl;

namespace {

// Keys under which the print panel's settings are loaded on show and saved on close, one for each
// kind of sheet so that their settings stay apart. Both moments must use the same key.
constexpr const char* kOptionsFichesPunitions = "impSaisiePunitionPunition";
constexpr const char* kOptionsFichesSanctions = "impSaisiePunitionSanction";
// Kinds of a punishment's nature, compared with the stored value after its remainder by 128. A
// kind that is neither of these two gets the fullest sheet, with duration, programmed date and
// time, room and supervisor.
constexpr uint8_t kGenrePunitionExclusionFiche = 0, kGenrePunitionDevoirFiche = 3;
// Kinds of a sanction's nature, compared with the stored value as it is. They decide whether the
// sheet has a duration row, its label and the wording of the period.
constexpr uint8_t kGenreSanctionTemporaireFiche = 2, kGenreSanctionDefinitiveFiche = 3, kGenreSanctionAutreFiche = 4;

// The last window built, or null; it lets the module's finalisation close a window still open. It
// does not own the window.
TFicheImpSaisiePunitionSanction* OuverteImpFiches = nullptr;

// Removes spaces at both ends and nothing else: tabs and line breaks stay. A text made only of
// spaces becomes empty, which the callers use as their test for a missing value.
std::string RognerImpFiches(const std::string& s) {
    const size_t d = s.find_first_not_of(' ');
    if (d == std::string::npos) return {};
    return s.substr(d, s.find_last_not_of(' ') - d + 1);
}

std::string TraduireImpFiches(const char* cle) { return TraduireCle(cle); }

} // namespace

// ---- the layout ------------------------------------------------------------------------------------

ConstructionFichesDiscipline::ConstructionFichesDiscipline(std::vector<LigneImpFicheDiscipline>& lignes, const ReglesFichesDiscipline& regles)
    : lignes_(lignes), regles_(regles) {}

// True when the rows so far exactly fill their pages, so the next row would open a new one. It is
// also true before the first row, hence the emptiness test made beside it in Vide and Contenu.
// With zero rows per page there are no page ends.
bool ConstructionFichesDiscipline::FinDePage() const {
    const uint32_t p = regles_.LignesParPage;
    return p != 0 && Nombre() % p == 0;
}

// Numbers start at 1 and are taken before the row is added. The reference returned points into the
// vector, so it must be filled in before another row is added, which may move the rows.
LigneImpFicheDiscipline& ConstructionFichesDiscipline::Nouvelle(uint8_t genre) {
    LigneImpFicheDiscipline l{};
    l.Numero = Nombre() + 1;
    l.Genre = genre;
    lignes_.push_back(l);
    return lignes_.back();
}

// Takes three rows: the title and the two blank ones it is drawn over. Changing this count means
// changing the span used for titles in Dessiner too.
void ConstructionFichesDiscipline::Titre(bool suite) {
    std::string t = titre_;
    if (suite) t += " (" + TraduireImpFiches("TvlConstSuite") + ")";
    Nouvelle(kFicheImpTitre).Libelle.Affecter(t);
    Nouvelle(kFicheImpVide);
    Nouvelle(kFicheImpVide);
}

// Keeps the title for the continued pages of the same sheet. The title rows are added without a
// page check, because TerminerFiche has left the previous sheet at a page end.
void ConstructionFichesDiscipline::DebuterFiche(const std::string& titre) {
    titre_ = titre;
    Titre(false);
}

void ConstructionFichesDiscipline::Vide() {
    // A blank row would open the next page, which then starts with no title: the family reading
    // that page could not tell whose sheet it is. The row is left out; the next content row brings
    // the continued title.
    if (!lignes_.empty() && FinDePage()) return;
    Nouvelle(kFicheImpVide);
}

// Every heading and text row passes here, so that none opens a page without a title. With 20 rows
// a page and 20 rows present, the continued title takes rows 21 to 23 and the content becomes row
// 24.
LigneImpFicheDiscipline& ConstructionFichesDiscipline::Contenu(uint8_t genre) {
    if (!lignes_.empty() && FinDePage()) Titre(true);
    return Nouvelle(genre);
}

void ConstructionFichesDiscipline::Entete(const std::string& libelle, const std::string& valeur) {
    // A heading is drawn over its row and the next: on a page's last row it would run over the
    // page's foot, so it goes to the next page, under the continued title (on the smallest pages
    // the last row is the only one for content).
    const uint32_t p = regles_.LignesParPage;
    // With 20 rows a page and 19 present, 19 % 20 is 19: a blank fills row 20, then Contenu finds
    // the page full and puts the title on rows 21 to 23 and the heading on row 24.
    if (p > kLignesParPageMinFiches && Nombre() % p == p - 1) Nouvelle(kFicheImpVide);
    LigneImpFicheDiscipline& l = Contenu(kFicheImpEntete);
    l.Libelle.Affecter(libelle);
    l.Valeur.Affecter(valeur);
}

void ConstructionFichesDiscipline::Ligne(const std::string& libelle, const std::string& valeur) {
    LigneImpFicheDiscipline& l = Contenu(kFicheImpLibelle);
    l.Libelle.Affecter(libelle);
    l.Valeur.Affecter(valeur);
}

// Spreads a long text over several rows, with the label on the first one only. An empty text still
// gives one row, showing the dash; without a cutting function the whole text stays on a single
// row.
void ConstructionFichesDiscipline::BlocTexte(const std::string& libelle, const std::string& texte) {
    std::vector<std::string> lignes = regles_.Couper ? regles_.Couper(texte) : std::vector<std::string>{RognerImpFiches(texte)};
    if (lignes.empty()) lignes.emplace_back();
    Ligne(libelle + " :", TexteOuTiretFiche(lignes.front()));
    for (size_t i = 1; i < lignes.size(); ++i) Ligne("", lignes[i]);
}

// Fills the page with blank rows so that the next sheet starts at the top of another. With 20 rows
// a page, a sheet ending on row 33 gets 7 blanks, and one ending on row 40 gets none.
void ConstructionFichesDiscipline::TerminerFiche() {
    while (!FinDePage()) Nouvelle(kFicheImpVide);
}

// Shows a dash for a text that is empty or all spaces, so that a label is not left without a
// value. Other texts come back unchanged, with their outer spaces.
std::string TexteOuTiretFiche(const std::string& texte) {
    return texte.find_first_not_of(' ') == std::string::npos ? std::string(" - ") : texte;
}

// ---- the sheets ------------------------------------------------------------------------------------

namespace {

std::string TitreImpFiche(const std::string& nature, const std::string& eleve, const std::string& classe) {
    return nature + " " + TraduireImpFiches("TvlConstDe") + " " + eleve + " - " + classe;
}

} // namespace

// The kind shapes the sheet. An exclusion shows its time beside the date and stops after the work
// to do; homework has no duration and shows a due date without time, room or supervisor; the
// others show everything else. Each heading is followed by a blank row because it is drawn over
// two rows.
void AjouterFichePunition(ConstructionFichesDiscipline& k, const TextesFichePunition& t) {
    const uint8_t g = t.Genre;
    const auto O = TexteOuTiretFiche;
    k.DebuterFiche(TitreImpFiche(t.Nature, t.Eleve, t.Classe));
    std::string notifie = TraduireImpFiches("EcnImpFichePunitionNotifieLe") + " " + O(t.Date);
    if (g == kGenrePunitionExclusionFiche) notifie += " " + TraduireImpFiches("TvlConstA") + " " + O(t.Heure);
    if (!RognerImpFiches(t.Demandeur).empty()) notifie += " " + TraduireImpFiches("EcnProfesseurPar") + " " + t.Demandeur;
    // The function goes in the heading's value, drawn in plain type after the bold text, and so
    // carries its own dash as separator.
    k.Entete(notifie, RognerImpFiches(t.FonctionDemandeur).empty() ? std::string() : " - " + t.FonctionDemandeur);
    k.Vide();
    if (g != kGenrePunitionDevoirFiche) k.Ligne(TraduireImpFiches("TvlConstDuree") + " :", O(t.Duree));
    k.Ligne(TraduireImpFiches("TvlConstMotif") + " :", O(t.Motif));
    k.BlocTexte(TraduireImpFiches("EcnSaisiePunitionCirconstances"), t.Circonstances);
    k.BlocTexte(TraduireImpFiches("TvlColonTAF"), t.Travail);
    k.Vide();
    if (g != kGenrePunitionExclusionFiche) {
        if (g == kGenrePunitionDevoirFiche)
            k.Entete(TraduireImpFiches("EcnImpFichePunitionARendreLe") + " " + O(t.DateProgrammation));
        else
            k.Entete(TraduireImpFiches("EcnImpFichePunitionProgrammeLe") + " " + O(t.DateProgrammation) + " " + TraduireImpFiches("TvlConstA") + " " + O(t.HeureProgrammation));
        k.Vide();
        if (g != kGenrePunitionDevoirFiche) {
            k.Ligne(TraduireImpFiches("TvlConstSalle") + " :", O(t.Salle));
            std::string surveillant = RognerImpFiches(t.Surveillant);
            const std::string fonction = RognerImpFiches(t.FonctionSurveillant);
            // The function is added only to a known supervisor. Without a name the row shows the
            // dash, even when a function was read.
            if (!surveillant.empty() && !fonction.empty()) surveillant += " - " + fonction;
            k.Ligne(TraduireImpFiches("EcnImpFichePunitionSurveilleePar") + " :", O(surveillant));
        }
        k.Vide();
        switch (t.Etat) {
        case 0: k.Entete(TraduireImpFiches("EcnImpFichePunitionARealiser")); break;
        case 1: k.Entete(TraduireImpFiches("TvlColonRealiseeLe") + " " + O(t.DateRealisation)); break;
        case 2: k.Entete(TraduireImpFiches("EcnImpFichePunitionNonRealisee")); break;
        // Another state still gets a heading, without text: its rule is drawn and the comment
        // below keeps its place.
        default: k.Entete(""); break;
        }
        k.Vide();
        k.BlocTexte(TraduireImpFiches("TvlColonCommentaire"), t.Commentaire);
    }
    k.TerminerFiche();
}

void AjouterFicheSanction(ConstructionFichesDiscipline& k, const TextesFicheSanction& t) {
    const auto O = TexteOuTiretFiche;
    k.DebuterFiche(TitreImpFiche(t.Nature, t.Eleve, t.Classe));
    std::string notifie = TraduireImpFiches("EcnImpFichePunitionNotifieLe") + " " + O(t.Date);
    if (!RognerImpFiches(t.Agent).empty()) notifie += " - " + t.Agent;
    k.Entete(notifie);
    k.Vide();
    k.Ligne(TraduireImpFiches("TvlConstMotif") + " :", O(t.Motif));
    // For a definitive sanction the duration text holds a start date, hence the different label.
    // The "autre" kind has a duration row as well, but TexteDureeSanctionFiche gives it no text,
    // so it shows the dash. Other kinds have no such row.
    if (t.Genre == kGenreSanctionDefinitiveFiche) k.Ligne(TraduireImpFiches("EcnImpFicheSanctionAPartirDu") + " :", O(t.Duree));
    else if (t.Genre == kGenreSanctionTemporaireFiche || t.Genre == kGenreSanctionAutreFiche) k.Ligne(TraduireImpFiches("TvlConstDuree") + " :", O(t.Duree));
    k.BlocTexte(TraduireImpFiches("TvlColonCommentaire"), t.Commentaire);
    k.TerminerFiche();
}

// Words the period from dates counted in days, whose whole part is the day. An empty result is
// turned into a dash by the sheet.
std::string TexteDureeSanctionFiche(uint8_t genre, double debut, double fin, float duree, uint8_t demiJourneeDebut) {
    const auto jour = [](double d) { return FormaterDateHeure("dd/mm", d); };
    if (genre == kGenreSanctionTemporaireFiche) {
        if (!(debut > 0 && fin > 0)) return {};
        // Only the days are compared: 45000.33 and 45000.75 are the same day and take the
        // single-day wording, while 45000.75 and 45001.33 give a period from one day to the next.
        if (std::trunc(debut) != std::trunc(fin)) {
            std::string t = TraduireImpFiches("EcnImpFicheSanctionDu") + " " + jour(debut);
            // Over several days only an afternoon start is mentioned; a morning start goes without
            // saying.
            if (demiJourneeDebut == 1) t += " " + TraduireImpFiches("TvlAffSaisieSanctionAprem");
            return t + " " + TraduireImpFiches("EcnAbsenceEleveAu") + " " + jour(fin);
        }
        std::string t = TraduireImpFiches("EcnImpFicheSanctionLe") + " " + jour(debut);
        // Under one day, the half-day is named: a duration of 0.5 with a half-day of 1 reads as
        // the afternoon, with another value as the morning. A duration of 1 shows the date alone.
        if (duree < 1.0f) t += " " + TraduireImpFiches(demiJourneeDebut == 1 ? "TvlAffSaisieSanctionAprem" : "TvlAffSaisieSanctionMatin");
        return t;
    }
    if (genre == kGenreSanctionDefinitiveFiche) return debut > 0 ? FormaterDateHeure("dd/mm/yy", debut) : std::string();
    return {};
}

// Gives nothing when a number is zero or its record can't be read, and the caller then skips the
// sheet. The pupil and class printed are those passed in, not looked up from the punishment.
std::optional<TextesFichePunition> LireTextesFichePunition(uint32_t punition, uint32_t eleve, uint32_t classe) {
    const std::optional<Punition> p = punition ? LireEnregistrement<Punition>(punition) : std::nullopt;
    if (!p || !eleve || !LireEnregistrement<Eleve>(eleve) || !classe || !LireEnregistrement<Classe>(classe)) return std::nullopt;
    TextesFichePunition t;
    // Stands when the nature is absent or unreadable. Being neither the exclusion nor the homework
    // kind, it leads to the fullest sheet, whose title then has no nature name.
    t.Genre = 4;
    if (const std::optional<NaturePunition> n = p->Nature ? LireEnregistrement<NaturePunition>(p->Nature) : std::nullopt) {
        t.Nature = RognerImpFiches(n->Nom.Texte());
        // Keeps the low seven bits of the stored kind: 131 becomes 3 and is treated as homework,
        // while 3 stays 3.
        t.Genre = uint8_t(n->Genre % 128);
    }
    LireNomPrenomEleve(eleve, t.Eleve);
    LireNomClasse(classe, t.Classe);
    PunitionDonnerDateDemande(punition, t.Date);
    PunitionDonnerHeureExclusion(punition, t.Heure);
    std::string civilite, nom;
    PunitionDonnerCiviliteDemandeur(punition, civilite);
    PunitionDonnerNomDemandeur(punition, nom);
    // Trimming the joined text removes the space left over when the title or the name is missing.
    // With both missing the result is empty, and the sheet leaves out the "by" part.
    t.Demandeur = RognerImpFiches(civilite + " " + nom);
    PunitionDonnerFonctionDemandeur(punition, t.FonctionDemandeur);
    // A zero duration is left as an empty text, so the sheet shows a dash instead of a formatted
    // zero.
    if (p->Duree != 0) {
        if (t.Genre == kGenrePunitionExclusionFiche) PunitionDonnerDureeExclusion(punition, t.Duree);
        else PunitionDonnerDureeTexte(punition, t.Duree);
    }
    PunitionDonnerLibelleObjet(punition, t.Motif);
    PunitionDonnerCirconstance(punition, t.Circonstances);
    PunitionDonnerCommentaireDemande(punition, t.Travail);
    PunitionDonnerDateExecution(punition, t.DateProgrammation);
    PunitionDonnerHeureExecution(punition, t.HeureProgrammation);
    PunitionDonnerLieu(punition, t.Salle);
    // The two strings are used again for the supervisor. They are emptied first so that nothing of
    // the requester's name can carry over.
    civilite.clear();
    nom.clear();
    PunitionDonnerCiviliteSurveillant(punition, civilite);
    PunitionDonnerNomSurveillant(punition, nom);
    t.Surveillant = RognerImpFiches(civilite + " " + nom);
    PunitionDonnerFonctionSurveillant(punition, t.FonctionSurveillant);
    t.Etat = p->Etat;
    PunitionDonnerDateReport(punition, t.DateRealisation);
    PunitionDonnerCommentaire(punition, t.Commentaire);
    return t;
}

// Same conditions as for a punishment: a zero or unreadable sanction, pupil or class gives
// nothing. Here the nature's kind is taken whole, without the remainder by 128.
std::optional<TextesFicheSanction> LireTextesFicheSanction(uint32_t sanction, uint32_t eleve, uint32_t classe) {
    const std::optional<Sanction> s = sanction ? LireEnregistrement<Sanction>(sanction) : std::nullopt;
    if (!s || !eleve || !LireEnregistrement<Eleve>(eleve) || !classe || !LireEnregistrement<Classe>(classe)) return std::nullopt;
    TextesFicheSanction t;
    if (const std::optional<NatureSanction> n = s->Nature ? LireEnregistrement<NatureSanction>(s->Nature) : std::nullopt) {
        t.Nature = RognerImpFiches(n->Libelle.Texte());
        t.Genre = n->Genre;
    }
    LireNomPrenomEleve(eleve, t.Eleve);
    LireNomClasse(classe, t.Classe);
    SanctionTexteDate(sanction, t.Date);
    if (s->Demandeur) FormaterNomAgent(s->Demandeur, 2, true, false, t.Agent);
    SanctionTexteObjet(sanction, t.Motif);
    t.Duree = TexteDureeSanctionFiche(t.Genre, s->Debut, s->Fin, s->Duree, s->DemiJourneeDebut);
    t.Commentaire = s->Commentaire.Texte();
    return t;
}

// ---- form ------------------------------------------------------------------------------------------

TFicheImpSaisiePunitionSanction::TFicheImpSaisiePunitionSanction(DemandeImpFichesDiscipline demande, QWidget* owner)
    : TForm(owner), Demande(std::move(demande)) {
    setObjectName("FicheImpSaisiePunitionSanction");
    QRVCLReport1.LignesFixes = 0;
    QRVCLReport1.CoeffHauteurLigne = 1.2;
    QRVCLImprimante = CreerPanneauImpression(this, QRVCLReport1, {.Nom = "QRVCLImprimante", .Ressources = true});
    RelierFicheImpression<TFicheImpSaisiePunitionSanction>(
        this, QRVCLImprimante, QRVCLReport1,
        {&TFicheImpSaisiePunitionSanction::QRVCLImprimanteInitialiserLesParametres, &TFicheImpSaisiePunitionSanction::QRVCLImprimanteClickButton,
         &TFicheImpSaisiePunitionSanction::QRVCLReport1DefinirColonne, &TFicheImpSaisiePunitionSanction::QRVCLReport1Lire,
         &TFicheImpSaisiePunitionSanction::FormShow, &TFicheImpSaisiePunitionSanction::FormClose});
    // FormCreate
    if (Demande.Lignes.empty()) Erreur = TraduireCle("TvlRepImpressionAucuneDonneeNaEteSaisie");
    OuverteImpFiches = this;
}

TFicheImpSaisiePunitionSanction::~TFicheImpSaisiePunitionSanction() {
    // Another window may have been built since; the pointer is cleared only if it still designates
    // this one.
    if (OuverteImpFiches == this) OuverteImpFiches = nullptr;
}

const char* TFicheImpSaisiePunitionSanction::ClePunitionOuSanction() const {
    return Demande.Punitions ? kOptionsFichesPunitions : kOptionsFichesSanctions;
}

void TFicheImpSaisiePunitionSanction::FormShow() {
    TQRVCLImprimante& p = *QRVCLImprimante;
    OuvrirPanneauImpression(*this, p, 496, 430, TraduireImpFiches(Demande.Punitions ? "EcnImpFichesPunitionsTitreFenetre" : "EcnImpFichesSanctionsTitreFenetre"));
    ChargerPanneauImpression(p, ClePunitionOuSanction());
    // the selected rows, or every row of the list ("Tout" hidden, its choice given to "Extraction")
    const bool tout = p.RessourceTout();
    // The choice was read just before, after the saved settings were loaded, and is handed over at
    // the end of this method.
    p.AfficherRessourceTout(false);
    // "Extraction" under "Sélection", both 270 wide, in the taller resources box (its detail line
    // left empty)
    p.SetB_DetailRessources(true);
    if (p.LabelDetail) p.LabelDetail->hide();
    if (p.LabelTexteDetail) p.LabelTexteDetail->hide();
    if (p.RadioSelection && p.RadioExtraction) {
        const QRect s = p.RadioSelection->geometry(), e = p.RadioExtraction->geometry();
        p.RadioSelection->setGeometry(s.x(), s.y(), 270, s.height());
        // The second option is moved down to make use of the taller box: from a height of 20 it
        // goes to 20 * 2 + 4 = 44. Both positions are read before either button is moved.
        p.RadioExtraction->setGeometry(s.x(), e.y() * 2 + 4, 270, e.height());
    }
    p.DefinirLibelleSelection(TraduireImpFiches("EcnImpFichesPunitionsSelection"));
    p.DefinirLibelleExtraction(TraduireImpFiches("EcnImpFichesPunitionsExtraction"));
    p.DefinirNombreSelection(int32_t(Demande.Selection.size()), true);
    p.DefinirNombreExtraction(int32_t(Demande.Lignes.size()), true);
    // With nothing selected, the whole list is the only choice that prints something, so it
    // replaces whatever choice was saved.
    if (tout || Demande.Selection.empty()) p.CocherRessourceExtraction(true);
}

void TFicheImpSaisiePunitionSanction::FormClose() { SauverPanneauImpression(*QRVCLImprimante, ClePunitionOuSanction()); }

// The page header and footer are switched off and emptied: each page's title is already among the
// sheet's rows, whose count fixes the page breaks.
void TFicheImpSaisiePunitionSanction::QRVCLImprimanteInitialiserLesParametres() {
    QRVCLImprimante->SetEnteteAffichage(false);
    QRVCLImprimante->SetA_TitrePage("");
    QRVCLImprimante->SetPiedAffichage(false);
    QRVCLImprimante->SetA_PiedPage("");
}

void TFicheImpSaisiePunitionSanction::QRVCLImprimanteClickButton(uint32_t bouton) { RepondreBoutonImpression(*this, bouton); }

// Selected positions count from 1. They are sorted in a copy, so sheets come out in list order
// whatever the order of selection, and those outside the list are dropped: with four rows, {5, 3,
// 0, 1} prints rows 1 and 3.
std::vector<ElementFicheDiscipline> TFicheImpSaisiePunitionSanction::ElementsAImprimer() const {
    std::vector<ElementFicheDiscipline> v;
    if (QRVCLImprimante->RessourceSelection()) {
        std::vector<uint32_t> positions = Demande.Selection;
        std::sort(positions.begin(), positions.end());
        for (uint32_t p : positions)
            if (p >= 1 && p <= Demande.Lignes.size()) v.push_back(Demande.Lignes[p - 1]);
        return v;
    }
    return Demande.Lignes;
}

// Builds all the rows for a given page height. The formatter must exist with its widths set, as
// Imprimer arranges, because the cutting function below uses it.
void TFicheImpSaisiePunitionSanction::Remplir(uint32_t lignesParPage) {
    // Page ends are computed from the number of rows, so a new fill must start from none;
    // otherwise the previous rows would be counted and printed again.
    construites_.clear();
    ReglesFichesDiscipline regles;
    regles.LignesParPage = lignesParPage;
    regles.Couper = [this](const std::string& texte) {
        std::vector<std::string> lignes;
        TEnsembleColonnes valeurs;
        valeurs.set(1);
        // Values are drawn in plain type, so they are measured in plain type; bold widths would
        // cut the lines in the wrong places.
        formateur_->Canevas().Font.SetStyle(0);
        formateur_->DecouperTexte(valeurs, texte, " ", true, lignes);
        if (lignes.empty()) lignes.emplace_back();
        return lignes;
    };
    ConstructionFichesDiscipline k(construites_, regles);
    for (const ElementFicheDiscipline& e : ElementsAImprimer()) {
        // a row whose record, pupil or class has gone meanwhile is passed over
        if (Demande.Punitions) {
            if (const auto t = LireTextesFichePunition(e.Evenement, e.Eleve, e.Classe)) AjouterFichePunition(k, *t);
        } else if (const auto t = LireTextesFicheSanction(e.Evenement, e.Eleve, e.Classe)) {
            AjouterFicheSanction(k, *t);
        }
    }
    for (const LigneImpFicheDiscipline& l : construites_) {
        LigneImpFicheDiscipline& n = lignes_.Nouvelle();
        // The report's table gives its new row a number, which the assignment below would
        // overwrite with the layout's own; it is saved and put back.
        const uint32_t numero = n.Numero;
        n = l;
        n.Numero = numero;
        lignes_.Ajouter();
    }
}

bool TFicheImpSaisiePunitionSanction::Imprimer(bool apercu) {
    PassageImpression p;
    // the sheets set no title of their own for the preview and the print queue
    p.TitreDocument.clear();
    p.LignesFixes = 0;
    // under four rows a page the continued title alone would fill every page
    p.LignesParPageMin = kLignesParPageMinFiches;
    // The filling depends on the page height, which is known only during the pass, so it is given
    // as a function and receives the rows per page.
    p.Remplir = [this](uint32_t parPage) {
        // the label column fifteen capital X wide in bold, the values the rest of the printable width
        formateur_ = std::make_unique<TFormateurColonne>();
        formateur_->Initialiser(2, QRVCLReport1.Font, QRVCLReport1.LargeurCorps);
        TFont& f = formateur_->Canevas().Font;
        f.SetStyle(fsBold);
        formateur_->DefinirLargeurEnPixels(0, formateur_->Canevas().TextWidth("XXXXXXXXXXXXXXX"));
        f.SetStyle(0);
        // The value column takes what the label column leaves, never less than zero on a very
        // narrow page.
        formateur_->DefinirLargeur(1, std::max(0.0, QRVCLReport1.LargeurCorps - formateur_->Largeur(0)));
        // The widths are copied because the formatter is released after the filling, while the
        // report's columns still need them.
        largeurs_[0] = formateur_->Largeur(0);
        largeurs_[1] = formateur_->Largeur(1);
        Remplir(parPage);
        formateur_.reset();
    };
    // Releases the formatter however the pass ends, including by an exception during the filling.
    // After a normal filling it is already gone and this does nothing.
    struct Fin {
        std::unique_ptr<TFormateurColonne>& f;
        ~Fin() { f.reset(); }
    } fin{formateur_};
    DernierPassage = LancerPassageImpression(*this, QRVCLReport1, apercu, lignes_, p);
    return DernierPassage.Imprime;
}

void TFicheImpSaisiePunitionSanction::QRVCLReport1DefinirColonne(TQRVCLBande*& bande) {
    // Earlier columns are dropped first, so that repeated calls don't add up. While the current
    // page is 0, the band is left without columns.
    bande->LibererColonnes();
    if (QRVCLReport1.PageEnCours == 0) return;
    for (int k = 1; k <= 2; ++k)
        bande->AjouterColonneMethode(0, 255, largeurs_[k - 1] * 10.0,
                                     [this, k](TQRVCLBande& b, int32_t ligne, const TEtatLigne& etat, TCanvas& c, TRect& rect) {
                                         Dessiner(k, b, ligne, etat, c, rect);
                                     });
}

// Makes the given row the current one of the table; Dessiner then reads it from there for both
// columns.
bool TFicheImpSaisiePunitionSanction::QRVCLReport1Lire(uint32_t ligne) { return lignes_.Lire(ligne); }

// Draws one cell; columns count from 1 here and from 0 in the widths. Titles and headings span
// both columns and are drawn during the first only, otherwise they would be printed twice.
void TFicheImpSaisiePunitionSanction::Dessiner(int col, TQRVCLBande& b, int32_t ligne, const TEtatLigne& etat, TCanvas& c, TRect& rect) {
    if (!etat.LigneLue || !lignes_.Existe()) return;
    const LigneImpFicheDiscipline& l = lignes_.Courante();
    switch (l.Genre) {
    case kFicheImpTitre: {
        if (col != 1) return;
        TRect r = rect;
        b.CalculerPositionColonnes(r, 1, 2);
        // Covers the title's row and the two blank rows added after it, in which the text is
        // centred.
        b.CalculerPositionLignes(r, ligne, ligne + 2);
        const int taille = c.Font.Size();
        c.Font.SetSize(taille + 2);
        b.DefinirPoliceCellule(c, clBlack, fsBold);
        b.EcrireTexteCellule(c, r, l.Libelle.Texte(), DT_CENTER | DT_VCENTER, false, "");
        // The canvas font serves the following cells too, so the size must be put back or it would
        // grow with each title.
        c.Font.SetSize(taille);
        return;
    }
    case kFicheImpEntete: {
        if (col != 1) return;
        TRect r = rect;
        b.CalculerPositionColonnes(r, 1, 2);
        b.CalculerPositionLignes(r, ligne, ligne + 1);
        TRect trait = r;
        // The rule is raised by a quarter of the two-row height: for 40 units it lies 10 above the
        // bottom, clear of the next row.
        trait.Bottom -= r.Height() / 4;
        TQRVCLBande::TracerBordsCellule(c, trait, bcBas, clSilver);
        b.DefinirPoliceCellule(c, clBlack, fsBold);
        b.EcrireTexteCellule(c, r, l.Libelle.Texte(), DT_LEFT | DT_VCENTER, false, "");
        if (!l.Valeur.Texte().empty()) {
            // Measured while the font is still bold, as the label was drawn; after the change to
            // plain type the offset would be too short and the value could touch the label.
            const int decalage = c.TextWidth(l.Libelle.Texte() + " ");
            b.DefinirPoliceCellule(c, clBlack, 0);
            TRect v = r;
            v.Left += decalage;
            b.EcrireTexteCellule(c, v, l.Valeur.Texte(), DT_LEFT | DT_VCENTER, false, "");
        }
        return;
    }
    case kFicheImpLibelle:
        b.DefinirPoliceCellule(c, clBlack, col == 1 ? fsBold : 0);
        b.EcrireTexteCellule(c, rect, col == 1 ? l.Libelle.Texte() : l.Valeur.Texte(), DT_LEFT | DT_VCENTER, false, "");
        return;
    // Blank rows draw nothing, which leaves their space to a title or heading that extends over
    // them.
    default: return;
    }
}

// ---- entry points ----------------------------------------------------------------------------------

void InitialiserImpFichesDiscipline() {
    // Ties each print request name to the function that answers it, one for punishments and one
    // for sanctions.
    RegistreCoquille().AjouterRepondeurImpression("ImpSaisiePunitionPunition", LancerImpressionFichesPunitions);
    RegistreCoquille().AjouterRepondeurImpression("ImpSaisiePunitionSanction", LancerImpressionFichesSanctions);
}

void FinaliserImpFichesDiscipline() {
    if (OuverteImpFiches) OuverteImpFiches->Close();
}

} // namespace tvl
