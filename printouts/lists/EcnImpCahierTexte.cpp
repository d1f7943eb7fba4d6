/*
 * Prints the week's lesson list for chosen teachers, classes or groups, one block per resource. A
 * registered command snapshots the calling screen's selection and extraction and opens a form
 * whose panel decides which set is printed. Each pass then computes the column widths, fills
 * lignes_ with ready-cut text lines, and lets the report read them back one at a time for drawing.
 * Page breaks are settled while filling, by padding with blank lines, so the drawing code only
 * looks at the current line. The lesson listing is module-wide state: it must be created before a
 * resource is added and is freed when filling ends.
 */
#include "printouts/lists/EcnImpCahierTexte.h"

#include <algorithm>

#include "controls/AdministrationPourEcrans.h"
#include "controls/VclDessin.h"
#include "objectdb/Traduction.h"
#include "people/LignesProfesseurs.h"
#include "people/LignesRessources.h"
#include "print/engine/VclQrBande.h"
#include "print/panel/LiaisonFicheImpression.h"
#include "print/panel/VclQrImprimante.h"
#include "printouts/dispatch/LancementImpressions.h"
#include "printouts/lists/EcnImpListeProfesseur.h"
#include "tables/UniteTable.h"
#include "tables/emploidutemps/ListeCoursCahier.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/structure/TvlClasses.h"
#include "tables/structure/TvlGroupe.h"

namespace tvl {

using namespace vcl;

namespace {

// Indexed by genre minus kListeCahierProfesseur, so the order here must follow the genre values.
// The same key registers the command and stores the panel settings, which keeps separate settings
// for each genre.
const char* const kClesImpCahierTexte[] = {"impCahierTexteProfesseur", "impCahierTexteClasse", "impCahierTexteGroupe"};
// VCL colours are ordered blue, green, red: 0x00FFFF is yellow, not cyan.
constexpr TColor kFondEnteteImpCdT = 0xC0C0C0, kFondJourImpCdT = 0x00FFFF;

// Last form built, not owned. It lets the shutdown function close a form that is still open.
TFicheImpCahierTexte* ouverteImpCahierTexte = nullptr;

std::string TexteImpCdT(const char* cle) { return TraduireCle(cle); }

// Clamping keeps the index into the key table valid for an out-of-range genre, and lets the code
// below treat "neither teacher nor class" as group.
int GenreImpCdT(int genre) { return std::clamp(genre, int(kListeCahierProfesseur), int(kListeCahierGroupe)); }

bool JourOuvreImpCdT(double date) { return AdministrationEcrans.EstJourOuvreAnnee(true, date); }

// Expects a clamped genre, since the last branch takes everything else as a group. Existence is
// tested by actually reading the record.
bool RessourceImpCdTExiste(int genre, uint32_t ressource) {
    if (genre == kListeCahierProfesseur) return LireEnregistrement<Professeur>(ressource).has_value();
    if (genre == kListeCahierClasse) return LireEnregistrement<Classe>(ressource).has_value();
    return LireEnregistrement<Groupe>(ressource).has_value();
}

std::vector<uint32_t> NumerosImpCdT(const std::vector<LigneTriRessource>& lignes) {
    std::vector<uint32_t> v;
    for (const LigneTriRessource& l : lignes) v.push_back(l.Numero);
    return v;
}

std::vector<uint32_t> NumerosImpCdT(const std::vector<LigneTriProfesseur>& lignes) {
    std::vector<uint32_t> v;
    for (const LigneTriProfesseur& l : lignes) v.push_back(l.Professeur);
    return v;
}

// La sélection dans l'ordre de la liste ; une sélection qu'elle ne montre pas, après.
std::vector<uint32_t> DansLOrdreListeImpCdT(const std::vector<uint32_t>& selection, const std::vector<uint32_t>& liste) {
    std::vector<uint32_t> v;
    // Walking the list rather than the selection is what gives the list's order; the second search
    // drops duplicates. Selection {7, 3, 9} with list {3, 5, 7} gives {3, 7} here.
    for (uint32_t n : liste)
        if (std::find(selection.begin(), selection.end(), n) != selection.end() && std::find(v.begin(), v.end(), n) == v.end())
            v.push_back(n);
    // Adds what the list did not show, in selection order: the 9 of the example above, for a final
    // {3, 7, 9}.
    for (uint32_t n : selection)
        if (std::find(v.begin(), v.end(), n) == v.end()) v.push_back(n);
    return v;
}

} // namespace

// Takes a snapshot of the screen: the form keeps these numbers and does not look at the view's
// selection again.
DemandeImpCahierTexte DemandeImpCahierTexteDeLaVue(int genre) {
    DemandeImpCahierTexte d;
    d.Genre = GenreImpCdT(genre);
    if (d.Genre == kListeCahierProfesseur) {
        const SourceLignesEcran<LigneTriProfesseur> s = SourceListeProfesseurs(DemandeListeProfesseurs());
        d.Selection = NumerosImpCdT(LignesAImprimer(s, TRessourceImpression::Selection));
        d.Extraction = NumerosImpCdT(LignesAImprimer(s, TRessourceImpression::Extraction));
    } else if (d.Genre == kListeCahierClasse) {
        // The extraction has to be read before the selection, because it supplies the order in
        // which the selection is sorted.
        d.Extraction = LignesClassesMontrees();
        d.Selection = DansLOrdreListeImpCdT(ClassesSelectionnees(), d.Extraction);
    } else {
        d.Extraction = LignesGroupesMontrees();
        d.Selection = DansLOrdreListeImpCdT(GroupesSelectionnes(), d.Extraction);
    }
    return d;
}

// The request is moved into Demande, so the body must read the member and not the parameter. With
// nothing to print the form is still fully built and only Erreur is filled. Teachers count as
// empty at one record or fewer, classes and groups at zero.
TFicheImpCahierTexte::TFicheImpCahierTexte(DemandeImpCahierTexte demande, QWidget* owner) : TForm(owner), Demande(std::move(demande)) {
    setObjectName("FicheImpCahierTexte");
    QRVCLReport1.LignesFixes = 1;
    QRVCLReport1.Couleur = true;
    QRVCLImprimante1 = CreerPanneauImpression(this, QRVCLReport1, {.Ressources = true, .TailleMin = 5, .TailleMax = 20});
    RelierFicheImpression(this);
    const int genre = GenreImpCdT(Demande.Genre);
    const bool vide = genre == kListeCahierProfesseur ? ProfesseursCompter() <= 1
                      : genre == kListeCahierClasse   ? ClassesCompterActives() == 0
                                                      : GroupesCompter() == 0;
    if (vide) Erreur = TexteImpCdT("TvlRepImpressionAucuneDonneeNaEteSaisie");
    ouverteImpCahierTexte = this;
}

TFicheImpCahierTexte::~TFicheImpCahierTexte() {
    // The test matters when a newer form has replaced this one in the pointer: destroying the
    // older form must not forget the newer.
    if (ouverteImpCahierTexte == this) ouverteImpCahierTexte = nullptr;
}

const char* TFicheImpCahierTexte::Cle() const { return kClesImpCahierTexte[GenreImpCdT(Demande.Genre) - kListeCahierProfesseur]; }

// Evaluated afresh at each call, so the counts shown on the panel and the lines printed later can
// differ if records are deleted in between. Selection and extraction come from the snapshot, while
// Tout is rebuilt from the current data.
std::vector<uint32_t> TFicheImpCahierTexte::Ressources(TRessourceImpression ressource) const {
    const int genre = GenreImpCdT(Demande.Genre);
    std::vector<uint32_t> v;
    switch (ressource) {
    case TRessourceImpression::Selection: v = Demande.Selection; break;
    case TRessourceImpression::Extraction: v = Demande.Extraction; break;
    case TRessourceImpression::Tout:
        if (genre == kListeCahierProfesseur) {
            SourceLignesEcran<LigneTriProfesseur> s = SourceListeProfesseurs(DemandeImpLignes<LigneTriProfesseur>{});
            v = NumerosImpCdT(LignesAImprimer(s, TRessourceImpression::Tout));
        } else {
            v = NumerosImpCdT(genre == kListeCahierClasse ? ReconstruireTableTriClasses(false) : ReconstruireTableTriGroupes(false));
        }
        break;
    }
    // une ressource supprimée depuis que l'écran l'a montrée est sautée
    std::erase_if(v, [genre](uint32_t n) { return !RessourceImpCdTExiste(genre, n); });
    return v;
}

void TFicheImpCahierTexte::FormShow() {
    TQRVCLImprimante& p = *QRVCLImprimante1;
    OuvrirPanneauImpression(*this, p, 500, 400, TexteImpCdT("EcnImpCahierTexteTitreFenetre"));
    p.SetA_Titre(TexteImpCdT("EcnImpListeEleveListeDesEleves"));
    ChargerPanneauImpression(p, Cle());
    // Counts go through Ressources rather than the raw snapshot, so deleted records are not
    // counted.
    p.DefinirNombreSelection(int32_t(Ressources(TRessourceImpression::Selection).size()), true);
    p.DefinirNombreExtraction(int32_t(Ressources(TRessourceImpression::Extraction).size()), true);
    p.DefinirNombreTout(int32_t(Ressources(TRessourceImpression::Tout).size()), true);
}

// Must use the same key as the load in FormShow, or the settings would not be found at the next
// opening.
void TFicheImpCahierTexte::FormClose() { SauverPanneauImpression(*QRVCLImprimante1, Cle()); }

void TFicheImpCahierTexte::QRVCLImprimante1InitialiserLesParametres() {
    EnteteSansPiedImpression(*QRVCLImprimante1, true, TexteImpCdT("EcnImpCahierTexteTitrePage"));
}

void TFicheImpCahierTexte::QRVCLImprimante1ClickButton(uint32_t bouton) { RepondreBoutonImpression(*this, bouton); }

bool TFicheImpCahierTexte::Imprimer(bool apercu) {
    PassageImpression p;
    p.TitreDocument = "Tavelin - " + TexteImpCdT("EcnImpCahierTexteTitrePage");
    p.LignesFixes = 1;
    // Filling is a callback because it needs the number of lines per page. The checked resource is
    // read from the panel when the callback runs, not when the pass is prepared.
    p.Remplir = [this](uint32_t parPage) { Remplir(Ressources(RessourceCochee(*QRVCLImprimante1)), parPage); };
    DernierPassage = LancerPassageImpression(*this, QRVCLReport1, apercu, lignes_, p);
    return DernierPassage.Imprime;
}

// ---- Les largeurs et les lignes ---------------------------------------------------------------

bool TFicheImpCahierTexte::ColonneImprimee(int colonne) const {
    const int genre = GenreImpCdT(Demande.Genre);
    if (colonne == 2) return genre != kListeCahierProfesseur;
    if (colonne == 3) return genre != kListeCahierGroupe;
    return colonne >= 0 && colonne < kColonnesImpCdT;
}

// Wraps a text to the width of one column, so the widths must be set first. An empty text still
// gives one empty line, which lets callers count at least one line per column.
std::vector<std::string> TFicheImpCahierTexte::Decouper(int colonne, const std::string& texte) {
    std::vector<std::string> l;
    TEnsembleColonnes c;
    c.set(size_t(colonne));
    formateur_.DecouperTexte(c, texte, " ", false, l);
    if (l.empty()) l.emplace_back();
    return l;
}

// The position of a text is its logical column; texts past the last column are ignored. A positive
// nombre marks the first line of a lesson and gives its height in lines, which the drawing uses
// for the frame. The line is filled before lignes_.Ajouter() commits it.
void TFicheImpCahierTexte::Ajouter(uint8_t genre, const std::vector<std::string>& textes, int32_t nombre) {
    LigneImpCahierTexte& l = lignes_.Nouvelle();
    l.Genre = genre;
    for (size_t i = 0; i < textes.size() && i < size_t(kColonnesImpCdT); ++i) l.Textes[i].Affecter(textes[i]);
    l.NombreLignes = nombre;
    lignes_.Ajouter();
}

// Pads with blank lines up to a multiple of parPage, and adds nothing when already there. With 25
// lines per page, 53 lines become 75. Zero means no paging and also avoids a division by zero.
void TFicheImpCahierTexte::CompleterPage(uint32_t parPage) {
    if (parPage == 0) return;
    while (lignes_.Nombre() % parPage != 0) Ajouter(kImpCdTVide, {});
}

// Writes the title lines, a blank line and the two header lines, at the start of a block and again
// on each page it continues on; `suite` adds the continuation mark.
void TFicheImpCahierTexte::AjouterTitres(uint32_t ressource, bool suite) {
    const int genre = GenreImpCdT(Demande.Genre);
    std::string texte = ListeCoursCahierTitre(genre, ressource);
    if (suite) texte += " (" + TexteImpCdT("TvlConstSuite") + ")";
    std::vector<std::string> lignes;
    TEnsembleColonnes toutes;
    // Unprinted columns can be included without harm, since Remplir gives them a width of 0.
    for (int i = 0; i < kColonnesImpCdT; ++i) toutes.set(size_t(i));
    TCanvas& canevas = formateur_.Canevas();
    const TFontStyles style = canevas.Font.Style();
    // The title is drawn in bold, so it must be measured in bold to be cut at the right place. The
    // canvas style is then restored, because lesson cells are measured on the same canvas.
    canevas.Font.SetStyle(fsBold);
    formateur_.DecouperTexte(toutes, texte, " ", false, lignes);
    canevas.Font.SetStyle(style);
    if (lignes.empty()) lignes.push_back(texte);
    for (const std::string& l : lignes) Ajouter(kImpCdTTitre, {l});
    Ajouter(kImpCdTVide, {});
    // Only columns 0, 4 and 5 carry text: these are the cells that DessinerCellule stretches over
    // their neighbours.
    Ajouter(kImpCdTEntetes, {TexteImpCdT("EcnAffCahierTexteListeTitreCours"), "", "", "", TexteImpCdT("EcnAffCahierTexteListeTitreContenu"),
                             TexteImpCdT("EcnAffCahierTexteListeTitreTravailAFaire")});
    // Column 4 stays empty because its header cell above covers this line too.
    Ajouter(kImpCdTSousEntetes, {TexteImpCdT("TvlConstHeures"), TexteImpCdT("TvlConstMatiere"), genre == kListeCahierProfesseur ? "" : TexteImpCdT("TvlConstProfesseur"),
                                 genre == kListeCahierProfesseur ? TexteImpCdT("EcnAffListeCoursClasse")
                                 : genre == kListeCahierClasse  ? TexteImpCdT("TvlConstGroupe")
                                                                : "",
                                 "", TexteImpCdT("TvlTravailAFaireGenreAApprendre"), TexteImpCdT("TvlTravailAFaireGenreAFaire")});
}

// Expects the listing to hold only this resource. Relies on the previous block having been padded,
// so that it starts at the top of a page.
void TFicheImpCahierTexte::EcrireBloc(uint32_t ressource, uint32_t parPage) {
    const int genre = GenreImpCdT(Demande.Genre);
    AjouterTitres(ressource, false);
    for (const LigneListeCoursCahier& l : ListeCoursCahierLignes()) {
        // The previous line filled the page exactly, so the titles are repeated before anything
        // else is written.
        if (parPage && lignes_.Nombre() % parPage == 0) AjouterTitres(ressource, true);
        if (l.Jour) {
            Ajouter(kImpCdTJour, {ListeCoursCahierLibelleJour(l)});
            continue;
        }
        std::vector<std::string> colonnes[kColonnesImpCdT];
        colonnes[2] = genre == kListeCahierProfesseur ? std::vector<std::string>(1) : Decouper(2, ListeCoursCahierLibelleProfesseurs(l));
        colonnes[3] = genre == kListeCahierGroupe      ? std::vector<std::string>(1)
                      : genre == kListeCahierClasse    ? Decouper(3, ListeCoursCahierLibelleGroupe(l))
                                                       : Decouper(3, ListeCoursCahierLibelleClasseGroupe(l));
        colonnes[5] = Decouper(5, ListeCoursCahierDatesAApprendre(l));
        colonnes[6] = Decouper(6, ListeCoursCahierDatesAFaire(l));
        // Height of the lesson: that of its tallest wrapped column. Time, subject and the content
        // mark are not wrapped and count for one line.
        size_t L = 1;
        for (int k : {2, 3, 5, 6}) L = std::max(L, colonnes[k].size());
        // un cours ne se coupe pas entre deux pages
        if (parPage && parPage - lignes_.Nombre() % parPage < L) {
            // With 40 lines per page, 37 already written and a lesson of 4, only 3 remain: 3 blank
            // lines are added and the lesson follows the repeated titles.
            CompleterPage(parPage);
            AjouterTitres(ressource, true);
        }
        // Columns shorter than the lesson give empty text below their last line.
        const auto ligne = [&colonnes](int k, size_t i) { return i < colonnes[k].size() ? colonnes[k][i] : std::string(); };
        // Only whether content exists is printed, not the content itself; the empty string becomes
        // a red question mark when drawn.
        const std::string redige = ListeCoursCahierContenu(l).empty() ? std::string() : TexteImpCdT("EcnAffCahierDeTexteRedige");
        Ajouter(kImpCdTCours, {ListeCoursCahierLibelleHoraire(l), ListeCoursCahierLibelleMatiere(l), ligne(2, 0), ligne(3, 0), redige,
                               ligne(5, 0), ligne(6, 0)},
                int32_t(L));
        // Continuation lines carry no height, so they draw neither a frame nor a content mark.
        for (size_t i = 1; i < L; ++i) Ajouter(kImpCdTCours, {"", "", ligne(2, i), ligne(3, i), "", ligne(5, i), ligne(6, i)});
    }
    // Ends the block on a page boundary, so the next resource starts on a new page.
    CompleterPage(parPage);
}

// Widths come first, because cutting the texts depends on them, and the columns are later laid out
// from largeurs_.
void TFicheImpCahierTexte::Remplir(const std::vector<uint32_t>& ressources, uint32_t parPage) {
    if (!lignes_.Existe()) return;
    const int genre = GenreImpCdT(Demande.Genre);
    QRVCLReport1.TitreDocument = "Tavelin - " + TexteImpCdT("EcnImpCahierTexteTitrePage");
    formateur_.Initialiser(kColonnesImpCdT, QRVCLReport1.Font, QRVCLReport1.LargeurCorps);
    // Column 0 is sized on a sample with the widest expected times, and the other columns share
    // what is left.
    formateur_.AjusterLargeurAuTexte(0, TexteImpCdT("EcnListeCoursCahierDe") + " 99h99 " + TexteImpCdT("EcnListeCoursCahierA") + " 99h99");
    const double P = QRVCLReport1.LargeurCorps, R = P - formateur_.Largeur(0);
    // For R = 210, a class gets 42 + 35 + 21 + 30 + 30 = 158 for columns 2 to 6, leaving 52 for
    // the subject. A teacher or a group has one column fewer, so 123 is used and 87 is left.
    formateur_.DefinirLargeur(2, genre == kListeCahierProfesseur ? 0 : R / 5);
    formateur_.DefinirLargeur(3, genre == kListeCahierProfesseur ? R / 5 : genre == kListeCahierClasse ? R / 6 : 0);
    formateur_.DefinirLargeur(4, R / 10);
    formateur_.DefinirLargeur(5, R / 7);
    formateur_.DefinirLargeur(6, R / 7);
    double autres = 0;
    for (int k : {0, 2, 3, 4, 5, 6}) autres += formateur_.Largeur(uint32_t(k));
    // The subject takes the remainder, so the row fills the body width; the floor of 0 avoids a
    // negative width when the body is very narrow.
    formateur_.DefinirLargeur(1, std::max(0.0, P - autres));
    for (int k = 0; k < kColonnesImpCdT; ++k) largeurs_[k] = formateur_.Largeur(uint32_t(k));

    // le listage est libéré sur tous les chemins
    struct Liberation {
        ~Liberation() { ListeCoursCahierLiberer(); }
    } liberation;
    ListeCoursCahierCreer();
    double premier = 0, dernier = 0;
    ListeCoursCahierDatesSemaines(SemaineListeCoursCahier(), premier, dernier);
    for (uint32_t r : ressources) {
        if (!RessourceImpCdTExiste(genre, r)) continue;
        ListeCoursCahierAjouterRessource(genre, r, premier, dernier, JourOuvreImpCdT);
        // A resource without lessons prints nothing, not even a title.
        if (ListeCoursCahierNombre() == 0) continue;
        EcrireBloc(r, parPage);
        // Starts the listing afresh, so that the next block does not repeat this resource's
        // lessons.
        ListeCoursCahierCreer();
    }
}

// ---- La bande de page ---------------------------------------------------------------------------

void TFicheImpCahierTexte::QRVCLReport1DefinirColonne(TQRVCLBande*& bande) {
    bande->LibererColonnes();
    if (QRVCLReport1.EnMesure) return;
    for (int k = 0; k < kColonnesImpCdT; ++k) {
        if (!ColonneImprimee(k)) continue;
        // The logical index k travels with the column, so DessinerCellule receives 0 to 6 even
        // when a column is skipped and printed positions shift.
        bande->AjouterColonneIndicee(0, 255, largeurs_[k] * 10,
                                     [this](TQRVCLBande& b, int32_t ligne, const TEtatLigne& etat, TCanvas& c, TRect& rect, int32_t indice) {
                                         DessinerCellule(b, indice, ligne, etat, c, rect);
                                     },
                                     k);
    }
}

// Makes the line current; DessinerCellule then takes it from lignes_.Courante().
bool TFicheImpCahierTexte::QRVCLReport1Lire(uint32_t ligne) { return lignes_.Lire(ligne); }

void TFicheImpCahierTexte::DessinerCellule(TQRVCLBande& b, int colonne, int32_t ligne, const TEtatLigne& etat, TCanvas& c, TRect& rect) {
    if (etat.LigneTitre || !etat.LigneLue || !lignes_.Existe()) return;
    const LigneImpCahierTexte& l = lignes_.Courante();
    const int genre = GenreImpCdT(Demande.Genre);
    const int32_t nombre = b.NombreColonnes;
    // Spans count printed columns from 1, unlike `colonne`, which is a logical index from 0.
    const auto travers = [&](int32_t premiere, int32_t derniere) {
        TRect r = rect;
        b.CalculerPositionColonnes(r, premiere, derniere);
        return r;
    };
    const std::string texte = l.Textes[colonne].Texte();
    switch (l.Genre) {
    case kImpCdTTitre:
        if (colonne == 0) b.DessinerCellule(c, travers(1, nombre), texte, DT_LEFT | DT_VCENTER, 0, clWhite, fsBold, clBlack, false);
        break;
    case kImpCdTEntetes:
        if (colonne == 0) {
            // Covers every printed column before the content mark: four for a class (0 to 3),
            // three for a teacher or a group, which each lack one.
            b.DessinerCellule(c, travers(1, genre == kListeCahierClasse ? 4 : 3), texte, DT_CENTER | DT_VCENTER, 15, kFondEnteteImpCdT, fsBold,
                              clBlack, true);
        } else if (colonne == 4) {
            TRect r = rect;
            // Extends the content header over the sub-header line below, except on the last line
            // of a page, where there is no line below to cover.
            if (!etat.DerniereLignePage) b.CalculerPositionLignes(r, ligne, ligne + 1);
            b.DessinerCellule(c, r, texte, DT_CENTER | DT_VCENTER, 15, kFondEnteteImpCdT, fsBold, clBlack, true);
        } else if (colonne == 5) {
            // The last two printed columns are the work dates: positions 6 and 7 for a class, 5
            // and 6 otherwise.
            b.DessinerCellule(c, travers(nombre - 1, nombre), texte, DT_CENTER | DT_VCENTER, 15, kFondEnteteImpCdT, fsBold, clBlack, true);
        }
        break;
    case kImpCdTSousEntetes:
        if (colonne != 4) b.DessinerCellule(c, rect, texte, DT_CENTER | DT_VCENTER, 15, kFondEnteteImpCdT, fsBold, clBlack, true);
        break;
    case kImpCdTJour:
        if (colonne == 0) b.DessinerCellule(c, travers(1, nombre), texte, DT_LEFT | DT_VCENTER, 15, kFondJourImpCdT, fsBold, clBlack, true);
        break;
    case kImpCdTCours: {
        const bool premiere = l.NombreLignes > 0;
        if (colonne == 4) {
            if (premiere) {
                if (texte.empty()) b.DessinerCellule(c, rect, "?", DT_CENTER | DT_VCENTER, 0, clWhite, fsBold, clRed, true);
                else b.DessinerCellule(c, rect, texte, DT_CENTER | DT_VCENTER, 0, clWhite, 0, clBlack, true);
            }
        } else if (!texte.empty()) {
            b.DessinerCellule(c, rect, texte, DT_LEFT | DT_VCENTER, 0, clWhite, 0, clBlack, true);
        }
        if (premiere) {
            TRect cadre = rect;
            b.CalculerPositionLignes(cadre, ligne, ligne + l.NombreLignes - 1);
            TQRVCLBande::TracerBordsCellule(c, cadre, 15, clBlack);
        }
        break;
    }
    default: break;
    }
}

// ---- Les points d'entrée ------------------------------------------------------------------------

bool LancerImpCahierTexte(bool requeteSeule, int genre) {
    // le droit que nomment les affichages des professeurs et des groupes vaut aussi pour celui des
    // classes, dont le bouton ne le vérifie pas
    if (!AdministrationEcrans.AutoriseAccesCahierDeTexte()) return false;
    // A query only reports whether the command is allowed; it opens nothing and does not check
    // that there is data.
    if (requeteSeule) return true;
    return OuvrirFicheImpression<TFicheImpCahierTexte>(DemandeImpCahierTexteDeLaVue(genre));
}

// The genre is captured by value, since each command runs long after the loop variable is gone.
void InitialiserImpCahierTexte() {
    for (int genre = kListeCahierProfesseur; genre <= kListeCahierGroupe; ++genre)
        InscrireImpressionEcran(kClesImpCahierTexte[genre - kListeCahierProfesseur],
                                [genre](bool requeteSeule) { return LancerImpCahierTexte(requeteSeule, genre); });
}

void FinaliserImpCahierTexte() {
    // Closes the form while its command is still registered; the pointer is null once the form has
    // been destroyed.
    if (ouverteImpCahierTexte) ouverteImpCahierTexte->Close();
    for (const char* cle : kClesImpCahierTexte) DesinscrireImpressionEcran(cle);
}

} // namespace tvl
