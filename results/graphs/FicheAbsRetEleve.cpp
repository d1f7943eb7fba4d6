/*
 * Totals a pupil's absences, lateness, punishments and sanctions between two dates, spreads them
 * over subjects and shows the result in a fixed-size modal dialog. OuvrirRecapitulatifVieScolaire
 * takes the pupil and the period from the current selections, and the form's constructor has
 * CalculerRecapVieScolaireEleve fill Recap before any control is created. That calculation gathers
 * raw events through callbacks which share a CollecteAbsRet, then turns them into rows. The
 * constructor ends by choosing the layout with the list or the one without events. While the list
 * is drawn, curseur_ carries the current row from the navigation callbacks to the cell painters.
 */
#include "results/graphs/FicheAbsRetEleve.h"

#include <QFrame>
#include <QStyle>
#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>

#include "controls/AdministrationPourEcrans.h"
#include "controls/EtatFenetre.h"
#include "controls/LiensCoquille.h"
#include "controls/VclBtns.h"
#include "controls/VclDessin.h"
#include "controls/VclListeTriee.h"
#include "controls/VclPanel.h"
#include "objectdb/Traduction.h"
#include "platform/vcl/Builder.h"
#include "tables/NumerosTables.h"
#include "tables/emploidutemps/ParcoursCours.h"
#include "tables/emploidutemps/TvlCours.h"
#include "tables/notes/ComptesEntreDates.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/services/TvlMatieres.h"
#include "tables/structure/SelectionPeriodes.h"
#include "tables/temps/DureesPlaces.h"
#include "tables/temps/PlacesHoraires.h"
#include "tables/UniteTable.h"
#include "tables/viescolaire/TvlAbsence.h"
#include "tables/viescolaire/TvlNaturePunition.h"
#include "tables/viescolaire/TvlPunition.h"
#include "tables/viescolaire/TvlRetard.h"
#include "tables/viescolaire/TvlSanction.h"

namespace tvl {

using namespace vcl;

TFicheAbsRetEleve* FicheAbsRetEleve = nullptr;

namespace {

constexpr int kHauteurLigneAbsRet = 19;
constexpr int kHauteurRecapAbsRet = 62;
constexpr int kHauteurPanel3AbsRet = 34;
constexpr int kLargeurFermerAbsRet = 90;
constexpr int kLargeurSansEvenementAbsRet = 280;
constexpr int kLargeursColonnesAbsRet[4] = {200, 95, 95, 95};
constexpr const char* kTitresColonnesAbsRet[4] = {"EcnAbsRetEleveMatieres", "EcnAbsRetEleveAbsences", "EcnAbsRetEleveRetards",
                                                  "EcnAbsRetElevePunitions"};

// The places of the days from one date to the other: the first place of the first day to the last
// place of the last day; False when the last day is before the grid.
bool PlagePlacesAbsRet(double debut, double fin, uint32_t& de, uint32_t& a) {
    // Written as a negation so that a NaN date is refused too, as well as a start after the end.
    if (!(debut <= fin)) return false;
    uint32_t lendemain = 0;
    // The last place is found as the one before the next day's first: for an end of 10.75 the day
    // asked for is 11, and if that day starts at place 480 the range ends at 479. A result of 0
    // leaves no place before it, and the unsigned subtraction below would wrap.
    if (!EssayerConvertirDateEnPlace(std::trunc(fin) + 1, lendemain) || lendemain == 0) return false;
    a = lendemain - 1;
    // A first day that cannot be converted is clamped to place 0, so a period that begins before
    // the grid keeps the part lying inside it.
    if (!EssayerConvertirDateEnPlace(std::trunc(debut), de)) de = 0;
    return de <= a;
}

// Returns 0 when the pupil has no course at that place or the course cannot be read; the callbacks
// below drop such places. The offset is demanded by the search and not used here.
uint32_t MatiereCoursAbsRet(uint32_t eleve, uint32_t place) {
    int32_t decalage = 0;
    const uint32_t cours = TrouverCoursEleveAPlaceAbsolue(eleve, place, decalage);
    if (cours == 0) return 0;
    const auto c = LireEnregistrement<Cours>(cours);
    return c ? c->Matiere : 0;
}

std::string NomMatiereAbsRet(uint32_t matiere) {
    const auto m = LireEnregistrement<Matiere>(matiere);
    const std::string nom = m ? m->Libelle.Texte() : std::string();
    return nom.size() > 30 ? nom.substr(0, 30) : nom;
}

// Serves as the sort key for names. The cast to unsigned char is required, because std::tolower is
// undefined for negative values and accented bytes are negative where char is signed.
std::string MinusculesAbsRet(std::string s) {
    for (char& c : s) c = char(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// Passed as a void pointer through the walks over absences and lateness, so it must outlive both.
// Retards holds one entry per lateness, duplicates included, since each entry later adds one to
// its subject's count.
struct CollecteAbsRet {
    uint32_t Eleve = 0, De = 0, A = 0;
    std::map<uint32_t, int32_t> Places;  // by subject
    std::vector<uint32_t> Retards;       // subjects of the lateness
};

// Clips the absence to the period, then counts its places subject by subject. An absence over
// places 10 to 14 in a period starting at 12 counts 12, 13 and 14; one wholly outside gives a
// start above its end and the loop does not run. The second loop condition stops the walk if the
// unsigned place wraps to 0 after the highest value.
bool AbsenceAbsRet(void* p) {
    auto& c = *static_cast<CollecteAbsRet*>(p);
    const Absence& a = AbsenceCourante();
    const uint32_t debut = std::max(a.PlaceDebut, c.De);
    const uint32_t fin = std::min(a.PlaceFin, c.A);
    for (uint32_t place = debut; place <= fin && place >= debut; ++place)
        if (const uint32_t m = MatiereCoursAbsRet(c.Eleve, place)) ++c.Places[m];
    return false;
}

// A lateness outside the period, or at a place without a course, gives no subject entry; it can
// still be in the total, which is counted separately by date.
bool RetardAbsRet(void* p) {
    auto& c = *static_cast<CollecteAbsRet*>(p);
    const uint32_t place = RetardCourant().Place;
    if (place < c.De || place > c.A) return false;
    if (const uint32_t m = MatiereCoursAbsRet(c.Eleve, place)) c.Retards.push_back(m);
    return false;
}

} // namespace

int32_t DemiJourneesArrondies(float demiJournees) { return int32_t(std::nearbyint(double(demiJournees))); }

// The remainder is padded to two digits: 125 minutes are 2 hours and 5, shown as "2h05". The dash
// for zero or less matters to the list too, which centres a cell whose text is exactly "-".
std::string TexteMinutesAbsRet(int32_t minutes) {
    if (minutes <= 0) return "-";
    const int32_t m = minutes % 60;
    return std::to_string(minutes / 60) + "h" + (m < 10 ? "0" : "") + std::to_string(m);
}

RecapVieScolaireEleve CalculerRecapVieScolaireEleve(uint32_t eleve, double debut, double fin) {
    RecapVieScolaireEleve r;
    // The counting and walking calls inside receive no pupil number: they work on the record made
    // current here, so they must stay within this callback.
    SurEnregistrement(UniteEleves(), eleve, [&] {
        r.Retards = CompterRetardsEleveEntreDates(debut, fin);
        r.Absences = EleveCompterAbsences(debut, fin);
        r.DemiJournees = CompterAbsencesEleveEntreDates(false, debut, fin);
        r.Punitions = EleveCompterPunitions(debut, fin);
        r.Sanctions = EleveCompterSanctions(debut, fin);
        // Leaves the callback only; the totals are returned with no rows at all, not even the
        // school-life one.
        if (r.AucunEvenement()) return;

        CollecteAbsRet c;
        c.Eleve = eleve;
        // Without a usable range of places, absences and lateness cannot be tied to courses. The
        // totals stand, and the rows are then fed by punishments alone, which carry their own date
        // and subject.
        const bool avecPlaces = PlagePlacesAbsRet(debut, fin, c.De, c.A);
        if (avecPlaces) EleveParcourirAbsencesEntrePlaces(AbsenceAbsRet, &c, c.De, c.A);
        std::vector<Punition> punitions;
        EleveParcourirPunitions(
            [](void* d) {
                // Each punishment is copied while it is the current one, because the next step of
                // the walk changes what PunitionCourante designates. The period is applied later,
                // on the copies.
                static_cast<std::vector<Punition>*>(d)->push_back(PunitionCourante());
                return false;
            },
            &punitions);
        if (avecPlaces) EleveParcourirRetardsEntrePlaces(c.De, c.A, RetardAbsRet, &c);

        // The school-life row: the punishments of the period but the exclusions from class.
        const uint32_t exclusion = NaturePunitionDeGenre(kGenrePunitionExclusion);
        LigneAbsRetMatiere vieScolaire;
        vieScolaire.Nom = TraduireCle("EcnAbsRetEleveVieSco");
        std::map<uint32_t, LigneAbsRetMatiere> matieres;
        // Finds or creates a subject's row. A Matiere still at 0 marks an entry the map has just
        // created, so the name is read once per subject; this relies on callers never passing
        // subject 0.
        auto ligne = [&](uint32_t m) -> LigneAbsRetMatiere& {
            LigneAbsRetMatiere& l = matieres[m];
            if (l.Matiere == 0) {
                l.Matiere = m;
                l.Nom = NomMatiereAbsRet(m);
            }
            return l;
        };
        // Places are converted once per subject, on their sum. A sum worth 0 minutes creates no
        // row.
        for (const auto& [m, places] : c.Places) {
            const int32_t minutes = ConvertirPlacesEnMinutes(places);
            if (minutes != 0) ligne(m).Absence = minutes;
        }
        for (const Punition& p : punitions) {
            if (p.DateDemande < debut || p.DateDemande > fin) continue;
            // The two tests are independent: an exclusion from class with a subject counts on that
            // subject's row only, while another punishment with a subject counts both there and on
            // the school-life row. When no exclusion nature is found (0), every punishment of the
            // period goes to the school-life row.
            if (exclusion == 0 || p.Nature != exclusion) ++vieScolaire.Punitions;
            if (p.Matiere != 0) ++ligne(p.Matiere).Punitions;
        }
        for (uint32_t m : c.Retards) ++ligne(m).Retards;

        // Added before the sort and outside it, so that it stays first whatever the subject names;
        // it is there even when its counts are zero.
        r.Lignes.push_back(vieScolaire);
        std::vector<LigneAbsRetMatiere> lignes;
        for (auto& [m, l] : matieres) lignes.push_back(l);
        // The map delivers subjects by record number and the sort is stable, so subjects whose
        // names differ only in case keep that order.
        std::stable_sort(lignes.begin(), lignes.end(), [](const LigneAbsRetMatiere& a, const LigneAbsRetMatiere& b) {
            return MinusculesAbsRet(a.Nom) < MinusculesAbsRet(b.Nom);
        });
        r.Lignes.insert(r.Lignes.end(), lignes.begin(), lignes.end());
    });
    return r;
}

TFicheAbsRetEleve::TFicheAbsRetEleve(uint32_t eleve, double debut, double fin) {
    SetName("FicheAbsRetEleve");
    SetBorderStyle(TFormBorderStyle::bsDialog);
    Position = TPosition::poScreenCenter;
    std::string nom;
    if (const auto e = LireEnregistrement<Eleve>(eleve))
        nom = e->Prenom.Texte().empty() ? e->Nom.Texte() : e->Prenom.Texte() + " " + e->Nom.Texte();
    // The literal is cut after \xE9 because a hexadecimal escape takes all the hex digits that
    // follow, and the next letter, c, is one.
    SetCaption(TraduireCle("EcnAbsRetEleveR\xE9"
                           "capitulatifVieSco") +
               " " + nom);
    // Must come before the controls: the captions of the totals, the list callbacks and the choice
    // of layout all read Recap.
    Recap = CalculerRecapVieScolaireEleve(eleve, debut, fin);

    PanelRecapitulatif = vcl::Child<TVyxPanel>(this, "PanelRecapitulatif");
    // Colours are in the VCL order, blue-green-red: 0x3333FF is a red and 0x3399FF an orange.
    auto total = [this](const char* nomPanneau, TColor couleur, const std::string& texte) {
        TVyxPanel* p = vcl::Child<TVyxPanel>(PanelRecapitulatif, nomPanneau);
        p->SetColor(couleur);
        p->SetCaption(texte);
        return p;
    };
    PanelRecapAbsence = total("PanelRecapAbsence", 0xB3DEF5,
                              std::to_string(Recap.Absences) + " " + TraduireCle("EcnAbsRetEleveAbsences") + " (" +
                                  std::to_string(DemiJourneesArrondies(Recap.DemiJournees)) + " 1/2j)");
    PanelRecapRetard = total("PanelRecapRetard", 0xFFDEDA, std::to_string(Recap.Retards) + " " + TraduireCle("EcnAbsRetEleveRetards"));
    PanelRecapPunition =
        total("PanelRecapPunition", 0x3399FF, std::to_string(Recap.Punitions) + " " + TraduireCle("EcnAbsRetElevePunitions"));
    PanelRecapSanction =
        total("PanelRecapSanction", 0x3333FF, std::to_string(Recap.Sanctions) + " " + TraduireCle("EcnAbsRetEleveSanctions"));

    LabelDetail = new QLabel(this);
    LabelDetail->setObjectName("LabelDetail");
    LabelDetail->setText(AnsiToQString("  " + TraduireCle("EcnAbsRetEleveDetail")));
    Separateur1 = new QFrame(this);
    Separateur1->setObjectName("Separateur1");
    Separateur1->setFrameShape(QFrame::HLine);
    Separateur2 = new QFrame(this);
    Separateur2->setObjectName("Separateur2");
    Separateur2->setFrameShape(QFrame::HLine);

    ListeAbsRet = vcl::Child<TVyxSortedStringList>(this, "ListeAbsRet");
    ListeAbsRet->Liste->SetDefaultRowHeight(kHauteurLigneAbsRet);
    // The list places the cursor on its first row to draw with SurAccederAuPremier, then moves it
    // on with SurAvancer. Both return false when there is no such row, as for the title row or
    // past the end of Recap.Lignes.
    ListeAbsRet->SurAccederAuPremier = [this](TObject*, TListCoord c) {
        curseur_ = LigneDeRang(c.Y);
        return curseur_ >= 0;
    };
    ListeAbsRet->SurAvancer = [this](TObject*, TListCoord) {
        if (curseur_ < 0 || size_t(curseur_ + 1) >= Recap.Lignes.size()) return false;
        ++curseur_;
        return true;
    };
    ListeAbsRet->SurSauverPointeurs = [](TObject*) {};
    ListeAbsRet->SurRestaurerPointeurs = [](TObject*) {};
    ListeAbsRet->SurSelection = [](TObject*) {};

    Panel3 = vcl::Child<TVyxPanel>(this, "Panel3");
    Panel3->SetBevelOuter(TBevelCut::bvNone);
    BtnFermer = vcl::Child<TVyxSpeedButton>(Panel3, "BtnFermer").Caption(TraduireCle("TvlConstFermer"));
    BtnFermer->ModalResult = mrOk;
    BtnFermer->Cancel = true;

    // Done last, since both layouts place or hide controls created above.
    if (!Recap.AucunEvenement()) DisposerListe();
    else DisposerSansEvenement();
}

int TFicheAbsRetEleve::LigneDeRang(int row) const {
    const int i = row - ListeAbsRet->Liste->FixedRows();
    return i >= 0 && size_t(i) < Recap.Lignes.size() ? i : -1;
}

std::string TFicheAbsRetEleve::TexteCellule(int colonne, int ligne) const {
    if (ligne < 0 || size_t(ligne) >= Recap.Lignes.size()) return {};
    const LigneAbsRetMatiere& l = Recap.Lignes[size_t(ligne)];
    switch (colonne) {
    case 0: return l.Nom;
    case 1: return TexteMinutesAbsRet(l.Absence);
    case 2: return l.Retards ? std::to_string(l.Retards) : "-";
    case 3: return l.Punitions ? std::to_string(l.Punitions) : "-";
    default: return {};
    }
}

void TFicheAbsRetEleve::DisposerListe() {
    TVyxSortedStringList* l = ListeAbsRet;
    // Removes earlier columns first, so a second call would not add the four again.
    l->SupprimerColonnes();
    for (int k = 0; k < 4; ++k) {
        // The title is captured by value: the painter runs long after this loop iteration has
        // ended.
        const std::string titre = TraduireCle(kTitresColonnesAbsRet[k]);
        l->AjouterColonne(
            std::to_string(k + 1), kLargeursColonnesAbsRet[k],
            [titre](TVyxCustomList* liste, int, int, TRect& r, TListVyxDrawState) {
                TCanvas& c = liste->Canvas();
                c.Brush.Color = liste->FixedColor();
                c.FillRect(r);
                c.Font.SetStyle(fsBold);
                c.Font.SetColor(clBlack);
                DessinerTexteCellule(c, r, 2, 0, titre, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
            },
            nullptr,
            [this, k](TVyxCustomList* liste, int, int, TRect& r, TListVyxDrawState) {
                TCanvas& c = liste->Canvas();
                c.Brush.Color = clWhite;
                c.FillRect(r);
                c.Font.SetStyle(0);
                c.Font.SetColor(clBlack);
                // The row comes from curseur_, not from the painter's own arguments, so the text
                // is right only when the navigation callbacks have placed the cursor.
                const std::string texte = TexteCellule(k, curseur_);
                const uint32_t alignement = k == 0 ? DT_LEFT : texte == "-" ? DT_CENTER : DT_RIGHT;
                DessinerTexteCellule(c, r, 3, 0, texte, alignement | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS);
            },
            TEditionColonne(), "");
        l->AfficherColonneNommee(std::to_string(k + 1), true);
    }
    // LigneDeRang subtracts this fixed row; the row count below therefore has one more than the
    // lines.
    l->Liste->SetFixedRows(1);
    l->Liste->SetFixedCols(0);
    const int lignes = int(Recap.Lignes.size());
    l->Liste->SetRowCount(lignes + 1);
    const int visibles = std::min(lignes, 10);
    l->Liste->SetScrollBars(lignes > 10 ? TScrollStyle::ssVertical : TScrollStyle::ssNone);
    // Each row takes its height plus one pixel of grid line. Three lines give (1 + 3) * 20 + 4 =
    // 84; from ten lines on the height stays at 224 and the list scrolls.
    const int hauteurListe = (1 + visibles) * (kHauteurLigneAbsRet + 1) + 4;
    int largeurListe = 4;
    for (int w : kLargeursColonnesAbsRet) largeurListe += w + 1;
    // The scroll bar's width is added so that it does not cover the last column.
    if (lignes > 10) largeurListe += style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    // Rows carry no sanctions, so with nothing but sanctions the list would hold dashes only; it
    // is hidden and the dialog shrinks to the totals and the button.
    const bool sanctionsSeules = Recap.Absences == 0 && Recap.Retards == 0 && Recap.Punitions == 0;
    const int largeur = 5 + largeurListe;
    PanelRecapitulatif->SetBounds(0, 0, largeur, kHauteurRecapAbsRet);
    // Without a scroll bar the width is 5 + 493 = 498, each quarter is 124 and each panel 120
    // wide; the two pixels lost by the division stay at the right.
    const int quart = largeur / 4;
    int x = 0;
    for (TVyxPanel* p : {PanelRecapAbsence, PanelRecapRetard, PanelRecapPunition, PanelRecapSanction}) {
        p->SetBounds(x + 2, 4, quart - 4, kHauteurRecapAbsRet - 8);
        x += quart;
    }
    if (sanctionsSeules) {
        l->hide();
        Separateur1->hide();
        Separateur2->hide();
        LabelDetail->hide();
        Panel3->SetBounds(0, kHauteurRecapAbsRet, largeur, kHauteurPanel3AbsRet);
        BtnFermer->SetBounds(largeur - kLargeurFermerAbsRet - 10, 2, kLargeurFermerAbsRet, 26);
        setFixedSize(largeur, kHauteurRecapAbsRet + kHauteurPanel3AbsRet);
        return;
    }
    Separateur1->setGeometry(0, kHauteurRecapAbsRet, largeur, 2);
    LabelDetail->setGeometry(0, kHauteurRecapAbsRet + 4, largeur, 22);
    Separateur2->setGeometry(0, kHauteurRecapAbsRet + 28, largeur, 2);
    l->SetBounds(5, kHauteurRecapAbsRet + 32, largeurListe, hauteurListe);
    // The list starts at 62 + 32 = 94 and the bottom band takes 34, which leaves 7 pixels between
    // them. A change to either constant or to the offsets above must be carried into 135.
    const int hauteur = hauteurListe + 135;
    Panel3->SetBounds(0, hauteur - kHauteurPanel3AbsRet, largeur, kHauteurPanel3AbsRet);
    BtnFermer->SetBounds(largeur - kLargeurFermerAbsRet - 10, 2, kLargeurFermerAbsRet, 26);
    setFixedSize(largeur, hauteur);
}

// Reuses the detail label as the message, between the two separators. The band starts at 34, the
// bottom edge of the second one, for a total height of 68.
void TFicheAbsRetEleve::DisposerSansEvenement() {
    ListeAbsRet->hide();
    PanelRecapitulatif->hide();
    const int largeur = kLargeurSansEvenementAbsRet;
    LabelDetail->setText(AnsiToQString(TraduireCle("EcnAbsRetEleveAucunEvenement")));
    LabelDetail->setAlignment(Qt::AlignCenter);
    QPalette noir = LabelDetail->palette();
    noir.setColor(QPalette::WindowText, Qt::black);
    LabelDetail->setPalette(noir);
    Separateur1->setGeometry(0, 0, largeur, 2);
    LabelDetail->setGeometry(0, 2, largeur, 30);
    Separateur2->setGeometry(0, 32, largeur, 2);
    Panel3->SetBounds(0, 34, largeur, kHauteurPanel3AbsRet);
    BtnFermer->SetBounds(largeur - kLargeurFermerAbsRet - 10, 2, kLargeurFermerAbsRet, 26);
    setFixedSize(largeur, 34 + kHauteurPanel3AbsRet);
}

int OuvrirRecapitulatifVieScolaire() {
    if (FicheAbsRetEleve) {
        // The previous form is deleted only if it could be taken off the register of open forms.
        // The pointer is cleared in both cases, so an early return below leaves nothing dangling.
        if (DesinscrireFicheOuverte(FicheAbsRetEleve)) delete FicheAbsRetEleve;
        FicheAbsRetEleve = nullptr;
    }
    // the right to consult absences is checked here too, not only by the button that opens it
    const uint32_t eleve = SelectionRessources[kVueRessourceEleves].Premier();
    if (eleve == 0 || !AdministrationEcrans.AutoriseAccesAbsencesEleve()) return mrCancel;
    const SelectionPeriode& p = AffichagePeriodes.Selection;
    auto* f = FicheAbsRetEleve = new TFicheAbsRetEleve(eleve, p.DateDebut, p.DateFin);
    const int resultat = f->ShowModal();
    // The form is not destroyed when the modal loop ends: it is registered with the address of the
    // global pointer, and the next opening disposes of it.
    InscrireFicheOuverte(f, &FicheAbsRetEleve);
    return resultat;
}

} // namespace tvl
