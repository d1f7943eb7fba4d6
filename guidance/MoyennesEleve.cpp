/*
 * Shows a pupil's averages in two stacked lists fed by one result: a row per service above, and a
 * single row of general averages below. The averages are computed once in the constructor, and
 * both lists are then declared by the same routine, sorted and sized in that order. The list
 * control walks its rows through callbacks that move a cursor into the services, and the cell
 * drawing reads the row under that cursor. The sort column lives outside the dialog, so the next
 * one opened starts with it.
 */
#include "guidance/MoyennesEleve.h"

#include <algorithm>
#include <string>

#include "controls/LiensCoquille.h"
#include "controls/VclDessin.h"
#include "objectdb/Traduction.h"
#include "platform/vcl/Builder.h"
#include "tables/personnes/TvlEleves.h"

namespace tvl {

namespace {

// Must match the row height that Dimensionner counts with, since the window size is computed from
// it and not measured.
constexpr int kHauteurLigneMoyennesEleve = 16;
constexpr uint32_t kFormatMoyennesEleve = vcl::DT_SINGLELINE | vcl::DT_VCENTER | vcl::DT_NOPREFIX;
// RGB(255, 225, 240)
constexpr vcl::TColor kRoseMoyennesEleve = vcl::TColor(0x00F0E1FF);

// The sort column chosen last, for as long as the program runs.
std::string& TriMoyennesEleve() {
    // A function static keeps the column name between dialogs; it starts at "1", the service
    // label.
    static std::string tri = "1";
    return tri;
}

uint32_t NumeroColonneMoyennesEleve(const std::string& nom) {
    // Accepts a single digit from 1 to 5: "3" gives 3, while an empty name, "7" or "12" falls back
    // to column 1.
    const int n = nom.size() == 1 && nom[0] >= '1' && nom[0] <= '5' ? nom[0] - '0' : 1;
    return uint32_t(n);
}

// The title keys of the columns shown, from left to right.
std::vector<std::string> TitresMoyennesEleve(uint8_t genre) {
    switch (genre) {
    case 1:
        return {"EcnMoyenneEleveMatieres", "EcnMoyenneEleveTrimestre1", "EcnMoyenneEleveTrimestre2",
                "EcnMoyenneEleveTrimestre3", "EcnMoyenneEleveMoyAnn"};
    case 2:
        return {"EcnMoyenneEleveMatieres", "EcnMoyenneEleveSemestre1", "EcnMoyenneEleveSemestre2",
                "EcnMoyenneEleveMoyAnn"};
    default:
        return {"EcnMoyenneEleveMatieres", "EcnMoyenneEleveAnnee", "EcnMoyenneEleveMoyAnnuelle"};
    }
}

TFicheMoyenneEleve* FicheMoyenneEleveOuverte = nullptr;

} // namespace

// The averages must exist before the lists are declared, because the declaration reads the number
// of periods to hide columns. Sizing comes last since it needs the visible columns and the number
// of services.
TFicheMoyenneEleve::TFicheMoyenneEleve(uint32_t eleve, uint32_t classe, QWidget* owner) : vcl::TForm(owner) {
    setObjectName("FicheMoyenneEleve");
    SetBorderStyle(vcl::TFormBorderStyle::bsDialog);
    std::string nom, prenom;
    // When the record cannot be read both names stay empty, and the dialog still opens with the
    // bare title.
    if (const auto e = LireEnregistrement<Eleve>(eleve)) {
        nom = e->Nom.Texte();
        prenom = e->Prenom.Texte();
    }
    SetCaption(TraduireCle("EcnMoyenneEleveDetailMoyennes") + " " + nom + " " + prenom);
    Moyennes = CalculerMoyennesEleveOrientation(eleve, classe);
    ListeMoyennes = vcl::Child<TVyxSortedStringList>(this, "ListeMoyennes");
    ListeMoyennesTotales = vcl::Child<TVyxSortedStringList>(this, "ListeMoyennesTotales");
    Panel1 = vcl::Child<TVyxPanel>(this, "Panel1");
    Panel1->SetBevelOuter(TBevelCut::bvNone);
    BtnFermer = vcl::Child<QPushButton>(Panel1, "BtnFermer");
    BtnFermer->setText(vcl::AnsiToQString(TraduireCle("EcnMoyenneEleveFermer")));
    QObject::connect(BtnFermer, &QPushButton::clicked, this, [this] {
        SetModalResult(vcl::mrOk);
        close();
    });
    DeclarerListe(ListeMoyennes, false);
    DeclarerListe(ListeMoyennesTotales, true);
    Trier();
    Dimensionner();
}

TFicheMoyenneEleve::~TFicheMoyenneEleve() {
    // The test keeps the destruction of one dialog from clearing the pointer to another.
    if (FicheMoyenneEleveOuverte == this)
        FicheMoyenneEleveOuverte = nullptr;
}

// Both lists get the same five columns so that the totals line up under the services. The totals
// list differs by having no sort, no fixed row and no scroll bar.
void TFicheMoyenneEleve::DeclarerListe(TVyxSortedStringList* l, bool totaux) {
    l->SetNombreTris(totaux ? 0 : 1);
    l->Liste->SetFixedCols(1);
    l->Liste->SetFixedRows(totaux ? 0 : 1);
    l->Liste->SetDefaultRowHeight(kHauteurLigneMoyennesEleve);
    l->Liste->SetScrollBars(totaux ? TScrollStyle::ssNone : TScrollStyle::ssVertical);
    l->Liste->SetVyxOptions(totaux ? TVyxOptions(SansSelection)
                                   : TVyxOptions(AvecModification | SansSelection));
    l->SupprimerColonnes();
    if (totaux) {
        // The totals list has one row, row 0, and nothing to advance to, so it needs no cursor.
        l->SurAccederAuPremier = [](vcl::TObject*, TListCoord c) { return c.Y == 0; };
        l->SurAvancer = [](vcl::TObject*, TListCoord) { return false; };
    } else {
        l->SurAccederAuPremier = [this](vcl::TObject*, TListCoord c) {
            // Row 0 is the title row, so list row 1 is service 0. A title row or a row past the
            // end gives false.
            courante_ = c.Y - 1;
            return courante_ >= 0 && size_t(courante_) < Moyennes.Services.size();
        };
        l->SurAvancer = [this](vcl::TObject*, TListCoord) {
            // The cursor may end one past the last service here, which is why the drawing checks
            // its bounds again.
            ++courante_;
            return courante_ >= 0 && size_t(courante_) < Moyennes.Services.size();
        };
        // There is one saved position, not a stack: a second save replaces the first.
        l->SurSauverPointeurs = [this](vcl::TObject*) { sauvee_ = courante_; };
        l->SurRestaurerPointeurs = [this](vcl::TObject*) { courante_ = sauvee_; };
    }
    // All five columns are declared whatever the scheme, under the names "1" to "5", which also
    // serve as sort keys. Those without a period are hidden afterwards.
    for (int colonne = 1; colonne <= 5; ++colonne) {
        const std::string nom = std::to_string(colonne);
        l->AjouterColonne(
            nom, colonne == 1 ? 130 : 75,
            [this, colonne](TVyxCustomList* liste, int, int, vcl::TRect& r, TListVyxDrawState) {
                // Column 5 takes the last title whatever the scheme: index 3 of the four titles of
                // genre 2, index 2 of the three default ones.
                const std::vector<std::string> t = TitresMoyennesEleve(Moyennes.Genre);
                // the shown columns are titled from left to right: the year's is the last
                const size_t rang = colonne == 5 ? t.size() - 1 : size_t(colonne - 1);
                auto& c = liste->Canvas();
                c.Brush.Color = liste->FixedColor();
                c.FillRect(r);
                c.Font.SetStyle(vcl::fsBold);
                c.Font.SetColor(vcl::clBlack);
                DessinerTexteCellule(c, r, 2, 0, rang < t.size() ? TraduireCle(t[rang]) : std::string(),
                                     vcl::DT_CENTER | kFormatMoyennesEleve);
            },
            nullptr,
            [this, colonne, totaux](TVyxCustomList* liste, int, int, vcl::TRect& r, TListVyxDrawState) {
                auto& c = liste->Canvas();
                // The totals ignore the cursor. For the services, a cursor outside the rows gives
                // null, and the cell is then painted without text.
                const LigneMoyennesEleve* l = totaux ? &Moyennes.Generale
                                              : courante_ >= 0 && size_t(courante_) < Moyennes.Services.size()
                                                  ? &Moyennes.Services[size_t(courante_)]
                                                  : nullptr;
                // In the services only the year column is pink; in the totals each mark is, and
                // there the label is bold as well.
                const bool rose = colonne == 5 || (totaux && colonne > 1);
                c.Brush.Color = colonne == 1 ? liste->FixedColor() : rose ? kRoseMoyennesEleve : vcl::clWhite;
                c.FillRect(r);
                c.Font.SetColor(vcl::clBlack);
                c.Font.SetStyle(rose || (totaux && colonne == 1) ? vcl::fsBold : 0);
                if (!l)
                    return;
                if (colonne == 1) {
                    DessinerTexteCellule(c, r, 2, 0,
                                         totaux ? TraduireCle("EcnMoyenneEleveMoyenneGenerale") : l->Libelle,
                                         vcl::DT_LEFT | kFormatMoyennesEleve);
                    return;
                }
                // Columns 2 to 4 map to period indexes 0 to 2; column 5 reads the yearly average
                // instead.
                const TNote note = colonne == 5 ? l->Annee : l->Periodes[size_t(colonne - 2)];
                DessinerTexteCellule(c, r, 2, 0, NoteEnTexte(note, true, false),
                                     vcl::DT_RIGHT | kFormatMoyennesEleve);
            },
            nullptr, "");
    }
    // the period columns the scheme lacks are hidden
    l->AfficherColonneNommee("3", Moyennes.NombrePeriodes >= 2);
    // A scheme with two periods hides column 4 alone, one with a single period hides 3 and 4.
    l->AfficherColonneNommee("4", Moyennes.NombrePeriodes >= 3);
    if (!totaux) {
        l->DefinirLibelleTri(1, TraduireCle("TvlConstTri"));
        l->DefinirColonneTri(1, TriMoyennesEleve());
        l->SurTrierColonnes = [this](vcl::TObject*, TypeTrisChanges) {
            // The choice is stored before sorting because Trier reads it from there; an empty name
            // returns to the service label. The totals need no repaint, their row does not depend
            // on the order.
            const std::string colonne = ListeMoyennes->LireColonneTri(1);
            TriMoyennesEleve() = colonne.empty() ? "1" : colonne;
            Trier();
            ListeMoyennes->Invalidate();
        };
    }
}

void TFicheMoyenneEleve::Trier() {
    // The services are reordered in place, so cursor positions taken before the sort no longer
    // designate the same service.
    TrierMoyennesEleve(Moyennes.Services, NumeroColonneMoyennesEleve(TriMoyennesEleve()));
    ListeMoyennes->DefinirNombreLignes(int(Moyennes.Services.size()), 2, 0);
    ListeMoyennesTotales->DefinirNombreLignes(1, 2, 0);
}

void TFicheMoyenneEleve::Dimensionner() {
    const int pas = kHauteurLigneMoyennesEleve + 1;
    const int services = int(Moyennes.Services.size());
    // Ten services at most are shown in full, with the title row: 8 services take 9 rows of 17
    // pixels plus 4, or 157, before the header height. Beyond ten the height stays at 12 rows and
    // the list scrolls.
    const int hauteur = (services > 10 ? 1 + 11 : services + 1) * pas + 4 + ListeMoyennes->Entete()->height();
    int largeur = 4;
    for (int colonne = 1; colonne <= 5; ++colonne)
        if (ListeMoyennes->EstColonneNommeeAffichee(std::to_string(colonne)))
            largeur += ListeMoyennes->LireLargeurColonneNommee(std::to_string(colonne)) + 1;
    // Room for the vertical scroll bar, so that it does not cover the year column.
    if (services > 10)
        largeur += 18;
    ListeMoyennes->SetBounds(0, 0, largeur, hauteur);
    ListeMoyennesTotales->SetBounds(0, hauteur, largeur, pas + 4);
    // The totals list takes 21 of the 98 pixels below the services and the panel the other 77,
    // which agrees with the fixed window height.
    Panel1->SetBounds(0, hauteur + pas + 4, largeur + 6, 98 - pas - 4);
    BtnFermer->setGeometry(largeur + 6 - 5 - 80, 6, 80, 25);
    setFixedSize(largeur + 6, hauteur + 98);
}

// The dialog is not deleted when its modal run ends: it stays registered as an open form until it
// is released or the next call replaces it.
int AfficherMoyennesEleve(uint32_t eleve, uint32_t classe) {
    if (FicheMoyenneEleveOuverte) {
        DesinscrireFicheOuverte(FicheMoyenneEleveOuverte);
        delete FicheMoyenneEleveOuverte;
        FicheMoyenneEleveOuverte = nullptr;
    }
    auto* f = new TFicheMoyenneEleve(eleve, classe, nullptr);
    FicheMoyenneEleveOuverte = f;
    const int resultat = f->ShowModal();
    // If the dialog was destroyed during its modal run, its destructor has cleared the pointer,
    // and a dead form must not be registered.
    if (FicheMoyenneEleveOuverte == f)
        InscrireFicheOuverte(f, [f] {
            if (FicheMoyenneEleveOuverte == f)
                FicheMoyenneEleveOuverte = nullptr;
        });
    return resultat;
}

} // namespace tvl
