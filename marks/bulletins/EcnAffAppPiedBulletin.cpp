/*
 * Fills and edits the grid where appraisals at the foot of a class's report cards are typed, one
 * heading at a time or a whole block of headings per pupil. ActualiserSaisiePiedBulletin reads the
 * selected class and heading, ConstruireLignesPiedBulletin turns them into rows kept in
 * ContextePiedBulletin, and the column callbacks draw from those rows. Typing, the assistant and
 * the assign button write through EcrireAppreciationPiedBulletin; the spell-check run changes
 * stored texts itself. After a write the row's wrapped lines are read again from the store, and
 * the row heights are set from them. The docked-screen object near the end creates, shows and
 * withdraws the form, and the refresh and resizing do nothing unless its active flag is set.
 */
#include "marks/bulletins/EcnAffAppPiedBulletin.h"

#include <QApplication>
#include <QFontMetrics>
#include <QRegularExpression>
#include <QResizeEvent>
#include <QTextEdit>
#include <algorithm>
#include <set>

#include "controls/LignesTexteColonne.h"
#include "controls/AdministrationPourEcrans.h"
#include "controls/CorrectionOrthographique.h"
#include "controls/RegistreCoquille.h"
#include "controls/EcranAncre.h"
#include "controls/EtatFenetre.h"
#include "controls/LiensCoquille.h"
#include "controls/NotesPourEcrans.h"
#include "controls/Patience.h"
#include "controls/VclDessin.h"
#include "controls/VclDialogue.h"
#include "controls/VclListe.h"
#include "controls/VclPanel.h"
#include "marks/bulletins/EcnAffSaisieBulletin.h"
#include "marks/appreciations/EcnAppreciation.h"
#include "marks/bulletins/EcnLstPiedBulletin.h"
#include "objectdb/Traduction.h"
#include "platform/vcl/Builder.h"
#include "recordstore/FichierBasePourDonnees.h"
#include "recordstore/Stockage.h"
#include "tables/AdministrationPourDonnees.h"
#include "tables/notes/DonneesBulletin.h"
#include "tables/notes/MoyennesEleves.h"
#include "tables/structure/SelectionPeriodes.h"
#include "tables/notes/TvlAppreciation.h"
#include "tables/notes/TvlAppreciationGenerique.h"
#include "tables/notes/TvlBulletin.h"
#include "tables/structure/TvlClasses.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlRelationClasseEleve.h"
#include "tables/structure/TvlRelationPeriodeClasse.h"

namespace tvl {

// Shared by the grid callbacks and the free functions: class, template, heading or block, and the
// rows. It is reset when the screen is withdrawn, so nothing may hold on to a pointer into its
// rows across a refresh or a withdrawal.
ContexteAppPiedBulletin ContextePiedBulletin;
TFicheAppPiedBulletin* FicheAppPiedBulletin = nullptr;

namespace {

// Handed by address to the docked-screen object below; the refresh and the resizing return at once
// while it is false.
bool active = false;
// Height of one line of text. The wrapped lines are drawn at this step and the row heights are
// multiples of it, so both sides must go on using the same constant.
constexpr int kHauteurLigneEcnAffAppPiedBulletin = 17;
constexpr uint32_t kIndexIdentiteEleves = 2;
// Besides being the colour of pupil header rows, this value acts as a marker: the cell painter
// compares the background with it to keep headers from turning navy when selected.
constexpr uint32_t kGrisEcnAffAppPiedBulletin = 0x00E2E2E2; // RGB 226, 226, 226
constexpr uint32_t kFormatGaucheEcnAffAppPiedBulletin = vcl::DT_LEFT | vcl::DT_SINGLELINE | vcl::DT_NOPREFIX | vcl::DT_VCENTER;
constexpr uint32_t kFormatCentreEcnAffAppPiedBulletin = vcl::DT_CENTER | vcl::DT_SINGLELINE | vcl::DT_NOPREFIX | vcl::DT_VCENTER;
constexpr uint32_t kFormatTitre = vcl::DT_CENTER | vcl::DT_WORDBREAK | vcl::DT_NOPREFIX | vcl::DT_VCENTER;

ContexteAppPiedBulletin& C_EcnAffAppPiedBulletin() { return ContextePiedBulletin; }
uint32_t PeriodeAfficheePied() { return AffichagePeriodes.PeriodeAffichee; }

// Grid row 0 is the column heading, so grid row 1 is Lignes[0]. Row 0 and rows past the end give
// null, which callers must test. The pointer lasts only until the rows are rebuilt.
LignePiedBulletin* LigneDeRangEcnAffAppPiedBulletin(int row) {
    const int i = row - 1;
    return i >= 0 && size_t(i) < C_EcnAffAppPiedBulletin().Lignes.size() ? &C_EcnAffAppPiedBulletin().Lignes[size_t(i)] : nullptr;
}

std::string NomEleveEcnAffAppPiedBulletin(uint32_t eleve) {
    std::string nom;
    FormaterNomEleve(eleve, 2, nom);
    return nom;
}

// The text cut into the lines of the appraisal column (each paragraph on lines of its own).
std::vector<std::string> Envelopper(const std::string& texte) {
    std::vector<std::string> lignes;
    const TFicheAppPiedBulletin* f = FicheAppPiedBulletin;
    // Without a form there is no column to measure, so the text stays in one piece; an empty text
    // gives no line at all.
    if (!f) {
        if (!texte.empty()) lignes.push_back(texte);
        return lignes;
    }
    // The wrapping width is the column's less 8, so a column of 500 wraps at 492. The floor of 20
    // keeps a very narrow column from giving a zero or negative width.
    const int largeur = std::max(20, f->ListeAppPiedBulletin->LireLargeurColonneNommee("2") - 8);
    const QFontMetrics m(f->ListeAppPiedBulletin->PoliceCanevas().ToQFont());
    return CouperTexteEnLignesColonne(m, largeur, texte);
}

// The user may type that heading of the pupil's card: the council's under its own right too; this
// grid gives the school life's to whoever may type the pupil's card.
bool DroitPiedEcnAffAppPiedBulletin(uint32_t eleve, uint32_t classe, uint32_t rubrique) {
    // Heading 7 is decided by the pupil's report-card right alone and does not go through the
    // general test used for the other headings.
    if (rubrique == 7) return AdministrationDonnees.SaisieAppreciationsBulletinEleve(eleve);
    return DroitSaisieAppreciationBulletin(eleve, classe, 0, int32_t(rubrique));
}

// The row's lines from its stored appraisal.
void ChargerLignes(LignePiedBulletin& l) {
    // Both fields are reset first, so a row whose appraisal has been deleted goes back to one
    // blank line instead of keeping its old text. Pupil headers stop here, as they have no
    // appraisal to look up.
    l.Lignes.clear();
    l.NombreLignes = 1;
    if (l.Entete || l.Rubrique == 0) return;
    TPositionSauvee garde(UniteAppreciations().Table());
    // A successful search leaves the appraisal found as the current record, which the next line
    // reads. Nothing that moves the table may come between the two.
    if (!AppreciationGeneraleTrouver(l.Eleve, int32_t(l.Rubrique), C_EcnAffAppPiedBulletin().Classe, PeriodeAfficheePied())) return;
    l.Lignes = Envelopper(AppreciationCourante().Texte.Texte());
    // An appraisal that wraps to no line still counts as one, so that its row keeps a height that
    // can be clicked.
    l.NombreLignes = std::max<int32_t>(1, int32_t(l.Lignes.size()));
}

// Tests the period shown against the class stored in the context, not the class selected at the
// moment, so the answer matches the rows on screen.
bool Cloture() { return TesterClotureAppreciationsPeriodeClasse(PeriodeAfficheePied(), C_EcnAffAppPiedBulletin().Classe); }

void SignalerCloture() {
    QApplication::beep();
    AfficherMessage(true, TraduireCle("EcnAffBulletinClientSaisieImpossiblePeriodeCloturee"), "", gmSimple, mbOK);
}

// Gives the grid as many rows as the context holds, then sets each height from its count of
// wrapped lines. It must run after any change to the rows or their texts. The heading takes 34,
// and a row of three lines takes 3 * 17 + 4 = 55.
void DefinirHauteursLignes() {
    TFicheAppPiedBulletin* f = FicheAppPiedBulletin;
    if (!f) return;
    TVyxStringList* l = f->ListeAppPiedBulletin;
    l->DefinirNombreLignes(int(C_EcnAffAppPiedBulletin().Lignes.size()), 2, 0);
    l->EcrireHauteurLigne(0, 2 * kHauteurLigneEcnAffAppPiedBulletin);
    for (size_t i = 0; i < C_EcnAffAppPiedBulletin().Lignes.size(); ++i) l->EcrireHauteurLigne(int(i) + 1, C_EcnAffAppPiedBulletin().Lignes[i].NombreLignes * kHauteurLigneEcnAffAppPiedBulletin + 4);
    l->Invalidate();
}

// Paints a one-line cell. Selection turns it navy with white text, except on the header grey,
// where the colours stay as they are.
void CelluleEcnAffAppPiedBulletin(TVyxCustomList* l, vcl::TRect& r, TListVyxDrawState etat, uint32_t fond, const std::string& texte, bool gras,
             uint32_t format) {
    auto& c = l->Canvas();
    const bool choisie = etat & gdSelected;
    c.Brush.Color = choisie && fond != kGrisEcnAffAppPiedBulletin ? vcl::clNavy : fond;
    c.Font.SetColor(choisie && fond != kGrisEcnAffAppPiedBulletin ? vcl::clWhite : vcl::clBlack);
    c.Font.SetStyle(gras ? vcl::fsBold : 0);
    DessinerTexteCellule(c, r, 2, 0, texte, format);
}

void TitreEcnAffAppPiedBulletin(TVyxCustomList* l, vcl::TRect& r, const std::string& texte) {
    auto& c = l->Canvas();
    c.Brush.Color = l->FixedColor();
    c.Font.SetColor(vcl::clBlack);
    c.Font.SetStyle(vcl::fsBold);
    DessinerTexteCellule(c, r, 2, 1, texte, kFormatTitre);
}

} // namespace

// ---- Template -----------------------------------------------------------------------------------

int32_t LongueurMaxAppreciationPiedBulletin() {
    // The more teacher columns the template shows, the shorter the text allowed: two give 210 and
    // three give 180, while any other count, or a template that can't be read, gives 255. Hidden
    // columns don't count, so three declared with one hidden is treated as two.
    const auto b = LireEnregistrement<Bulletin>(C_EcnAffAppPiedBulletin().Modele);
    if (!b) return 255;
    int colonnes = 0;
    for (int i = 0; i < kNombreRubriquesProfesseurs; ++i) colonnes += i < b->NombreRubriquesProfesseurs && b->Professeurs[i].Affichee ? 1 : 0;
    return colonnes == 2 ? 210 : colonnes == 3 ? 180 : 255;
}

std::string TitreRubriquePiedBulletin(uint32_t rubrique, uint32_t modele) {
    // Zero stands for the template of the rows on display, which is what the grid's own callbacks
    // rely on.
    if (modele == 0) modele = C_EcnAffAppPiedBulletin().Modele;
    if (rubrique < 1 || rubrique > 7) return "";
    const auto b = LireEnregistrement<Bulletin>(modele);
    // Headings are numbered from 1 and the template's array from 0, so heading 7 reads Pied[6];
    // the range test above keeps the index inside the array.
    return b ? b->Pied[rubrique - 1].Libelle.Texte() : "";
}

std::string LibelleRubriquePiedBulletin() {
    // A single heading takes its title from the template, while a whole block takes a fixed
    // translated title, since its rows carry different headings.
    if (!C_EcnAffAppPiedBulletin().BlocEntier) return TitreRubriquePiedBulletin(C_EcnAffAppPiedBulletin().Rubrique);
    return TraduireCle(C_EcnAffAppPiedBulletin().Bloc == 1   ? "EcnAffAppPiedBulletinConseil"
                       : C_EcnAffAppPiedBulletin().Bloc == 2 ? "EcnAffAppPiedBulletinCommentaire"
                                       : "EcnAffAppPiedBulletinVieScolaire");
}

// Maps a foot heading to the assistant's slot. With the numbering used when rows are built, block
// 1 holds headings 1 to 3 and gets slots 7 to 9, block 2 holds 4 to 6 and keeps those numbers, and
// the rest share slot 10, so the blocks don't collide.
int32_t EmplacementAssistantPiedBulletin(uint32_t rubrique) {
    switch (BlocPiedBulletin(rubrique)) {
    case 1: return int32_t(6 + rubrique);
    case 2: return int32_t(rubrique);
    default: return 10;
    }
}

// ---- Rows ---------------------------------------------------------------------------------------

void ConstruireLignesPiedBulletin(uint32_t periode, uint32_t rubrique, uint32_t bloc) {
    // Rebuilds every row for the selected class. A heading of 0 asks for the whole block: a header
    // row per pupil followed by one row per shown heading. Any other heading gives one row per
    // pupil. Earlier pointers into the rows are invalid from here on.
    ContexteAppPiedBulletin& c = C_EcnAffAppPiedBulletin();
    c.Lignes.clear();
    c.Classe = SelectionRessources[kVueRessourceClasses].Premier();
    c.Rubrique = rubrique;
    c.Bloc = int32_t(bloc);
    c.BlocEntier = rubrique == 0;
    c.Modele = RecupererBulletinPeriodeDeClasse(c.Classe, periode);
    // A class without a template for the period borrows the first one found in the table, so that
    // titles and the maximum length still have a source. If the table is empty the template stays
    // 0.
    if (c.Modele == 0) {
        TPositionSauvee garde(UniteBulletins().Table());
        if (StockageAllerAuPremier(UniteBulletins().Table(), 2)) c.Modele = StockageNumeroRecordCourant(UniteBulletins().Table());
    }
    // Eight places let a heading from 1 to 7 be used directly as the index; place 0 is unused. If
    // the template can't be read all stay false, and a whole block then shows only its pupil
    // headers.
    std::vector<bool> actives(8, false);
    if (const auto b = LireEnregistrement<Bulletin>(c.Modele))
        for (int h = 1; h <= 7; ++h) actives[size_t(h)] = b->Pied[h - 1].Affichee != 0;
    const SelectionPeriode& s = AffichagePeriodes.Selection;
    std::vector<uint32_t> eleves = ElevesDeClasseEntreDates(c.Classe, s.DateDebut, s.DateFin);
    // unique removes only neighbouring duplicates, so the sort has to come first. A pupil returned
    // twice would otherwise get two sets of rows for the same appraisals. This order is temporary,
    // as the rows are sorted again at the end.
    std::sort(eleves.begin(), eleves.end());
    eleves.erase(std::unique(eleves.begin(), eleves.end()), eleves.end());
    TPositionSauvee garde(UniteEleves().Table());
    for (uint32_t eleve : eleves) {
        if (!StockageAllerAuRecord(UniteEleves().Table(), eleve)) continue;
        // The pupil's place in this index becomes the first sort key of the rows, so the display
        // order comes from the index and not from record numbers.
        const uint32_t position = StockagePositionDuRecord(UniteEleves().Table(), eleve, kIndexIdentiteEleves);
        TNote brute = kNoteSansValeurEncore, ponderee = kNoteSansValeurEncore, troisieme = kNoteSansValeurEncore;
        CalculerMoyenneGeneraleElevePeriode(ContexteCalculAffiche(), 0, c.Classe, periode, brute, ponderee,
                                            troisieme);
        // Puts the table back on this pupil after the average is computed, so that the rights
        // tested for the rows don't depend on where the calculation left it.
        StockageAllerAuRecord(UniteEleves().Table(), eleve);
        auto ajouter = [&](uint32_t h) {
            LignePiedBulletin l;
            l.PositionEleve = position;
            l.Rubrique = h;
            l.Eleve = eleve;
            l.Editable = DroitPiedEcnAffAppPiedBulletin(eleve, c.Classe, h);
            l.Moyenne = ponderee;
            ChargerLignes(l);
            c.Lignes.push_back(std::move(l));
        };
        // A single heading gives its row without consulting the template's shown flags; those
        // filter whole blocks only.
        if (rubrique != 0) {
            ajouter(rubrique);
            continue;
        }
        // The header carries the pupil and the average but no heading or text. Code that writes or
        // checks appraisals has to skip rows marked Entete.
        LignePiedBulletin entete;
        entete.PositionEleve = position;
        entete.Eleve = eleve;
        entete.Entete = true;
        entete.Moyenne = ponderee;
        c.Lignes.push_back(entete);
        for (uint32_t i = 1; i <= 3; ++i) {
            // Block 1 gives headings 1 to 3 and block 2 gives 4 to 6. Block 3 would give 7 to 9,
            // and the test below 8 keeps only 7, which also keeps the index within the vector.
            const uint32_t h = (bloc - 1) * 3 + i;
            if (h < 8 && actives[h]) ajouter(h);
        }
    }
    // Groups each pupil's rows together and orders them by heading. The header comes first as long
    // as its untouched heading number is lower than those of the rows below it.
    std::sort(c.Lignes.begin(), c.Lignes.end(), [](const LignePiedBulletin& a, const LignePiedBulletin& b) {
        return a.PositionEleve != b.PositionEleve ? a.PositionEleve < b.PositionEleve : a.Rubrique < b.Rubrique;
    });
}

// Creates, changes or deletes one appraisal for the displayed class and period, depending on
// whether one is stored and whether the text is empty. It checks the range and the right again
// itself but not the closing of the period, which EditerAppreciationPiedBulletin and
// BoutonAffectationClick test before calling it.
bool EcrireAppreciationPiedBulletin(uint32_t eleve, uint32_t rubrique, const std::string& texte) {
    const uint32_t classe = C_EcnAffAppPiedBulletin().Classe, periode = PeriodeAfficheePied();
    if (eleve == 0 || rubrique < 1 || rubrique > 7 || classe == 0) return false;
    if (!DroitPiedEcnAffAppPiedBulletin(eleve, classe, rubrique)) return false;
    bool ecrit = true;
    if (!AppreciationGeneraleTrouver(eleve, int32_t(rubrique), classe, periode)) {
        // Nothing stored and nothing typed counts as success, and the database is not marked as
        // modified.
        if (texte.empty()) return true;
        ecrit = CreerAppreciation(eleve, classe, 0, int32_t(rubrique), periode, texte.substr(0, 255));
    } else if (!texte.empty()) {
        const size_t maximum = size_t(LongueurMaxAppreciationPiedBulletin());
        ecrit = ModifierIntituleAppreciation(texte.substr(0, maximum));
    } else {
        // Deletes the current record, which is the one the search above has just found; no other
        // search may be put in between.
        SupprimerAppreciation();
    }
    if (ecrit) FichierBaseDonnees.MarquerBaseModifiee();
    return ecrit;
}

// ---- The form -----------------------------------------------------------------------------------

TFicheAppPiedBulletin::TFicheAppPiedBulletin(QWidget* owner) : vcl::TForm(owner) {
    setObjectName("FicheAppPiedBulletin");
    auto panneau = [](QWidget* parent, const char* nom) {
        auto* p = new TVyxPanel(parent);
        p->setObjectName(nom);
        return p;
    };
    PanelAppPiedBulletin = panneau(this, "PanelAppPiedBulletin");
    PanelTitreAppPiedBulletin = panneau(PanelAppPiedBulletin, "PanelTitreAppPiedBulletin");
    PanelTitreAppPiedBulletin->SetColor(vcl::clNavy);
    PanelTitreAppPiedBulletin->Font().SetColor(vcl::clWhite);
    PanelTitreAppPiedBulletin->Font().SetStyle(vcl::fsBold);
    // Placeholder title, replaced at each refresh by the block's title and the class name.
    PanelTitreAppPiedBulletin->SetCaption("Bulletin de ");
    PanelListeEleve = panneau(PanelAppPiedBulletin, "PanelListeEleve");
    ListeAppPiedBulletin = vcl::Child<TVyxStringList>(PanelListeEleve, "ListeAppPiedBulletin");
    ListeAppPiedBulletin->SetVyxOptions(AvecMultiSelec | AvecModification);
    ListeAppPiedBulletin->SetFixedRows(1);
    ListeAppPiedBulletin->SetScrollBars(TScrollStyle::ssVertical);
    ListeAppPiedBulletin->SurAccederAuPremier = [](vcl::TObject*, TListCoord) { return true; };
    ListeAppPiedBulletin->SurAvancer = [](vcl::TObject*, TListCoord) { return true; };
    ListeAppPiedBulletin->SurSelection = [this](vcl::TObject*) {
        // the first selected row's pupil becomes the pupils' selection
        const int n = ListeAppPiedBulletin->NombreLignesSelectionnees();
        // Pupil header rows also carry their pupil, so selecting one changes the pupils' selection
        // just as an appraisal row does. With nothing selected the previous pupil is kept.
        if (n > 0)
            if (const LignePiedBulletin* l = LigneDeRangEcnAffAppPiedBulletin(ListeAppPiedBulletin->LigneSelectionnee(1)))
                SelectionRessources[kVueRessourceEleves].Remplacer(l->Eleve);
        ActualiserBoutonAffectation();
    };
    // over the appraisal of a row the user may not write in, the no-drop cursor
    ListeAppPiedBulletin->OnMouseMove = [this](vcl::TObject*, vcl::TShiftState, int x, int y) {
        const TListCoord c = ListeAppPiedBulletin->CelluleSousSouris(x, y);
        // Over the heading row there is no data row, so the pointer stays null and the ordinary
        // arrow is shown.
        const LignePiedBulletin* l = c.Y >= ListeAppPiedBulletin->FixedRows() ? LigneDeRangEcnAffAppPiedBulletin(c.Y) : nullptr;
        const bool interdit = l && !l->Editable && ListeAppPiedBulletin->LireNomColonneAffichee(c.X + 1) == "2";
        ListeAppPiedBulletin->Client()->setCursor(interdit ? Qt::ForbiddenCursor : Qt::ArrowCursor);
    };
    ListeAppPiedBulletin->SurContinuerEdition = [](TVyxCustomList* liste, TListCoord c, TypeToucheDeValidation touche,
                                                    TListCoord& decalage) {
        // after a validated cell: the appraisal cell of the next row, or of the row above
        if (touche == tvRetour || touche == tvTabulationAvant || touche == tvFlecheBas)
            decalage = {0, c.Y + 1 < liste->RowCount() ? 1 : 0};
        else if (touche == tvFlecheHaut)
            decalage = {0, c.Y - 1 >= liste->FixedRows() ? -1 : 0};
    };
    CheckBoxAssisantSaisie = vcl::Child<vcl::TCheckBox>(PanelAppPiedBulletin, "CheckBoxAssisantSaisie")
            .Caption(TraduireCle("EcnAffAppPiedBulletinAssistant"));
    QObject::connect(CheckBoxAssisantSaisie, &QCheckBox::clicked, this, [this] { CheckBoxAssisantSaisieClick(); });
    // The button is a child of the grid and not of the panel, so its position is given in the
    // grid's own coordinates.
    BoutonAffectation = vcl::Child<vcl::TButton>(ListeAppPiedBulletin, "BoutonAffectation").Caption("+");
    BoutonAffectation->setToolTip(vcl::AnsiToQString(TraduireCle("EcnAffBulletinClientAffecterUneApp")));
    BoutonAffectation->setCursor(Qt::PointingHandCursor);
    BoutonAffectation->OnClick = [this](vcl::TObject*) { BoutonAffectationClick(); };

    // Stays hidden except during the spell-check run, which lays it over the appraisal cell of the
    // row being corrected.
    AddictRichEditCorrecteur = vcl::Child<QTextEdit>(ListeAppPiedBulletin, "AddictRichEditCorrecteur");
    AddictRichEditCorrecteur->hide();
    if (AdministrationEcrans.AutoriseCorrecteurOrthographique()) AttacherCorrecteur(AddictRichEditCorrecteur);

    // creation
    CheckBoxAssisantSaisie->setVisible(AdministrationEcrans.AccesModification() && AdministrationEcrans.AutoriseAssistantAppreciation());
    // In a whole block this column shows the pupil's name on the header and the heading's title on
    // the rows below; with a single heading it shows the name on each row.
    ListeAppPiedBulletin->AjouterColonne(
        "0", 120, [](TVyxCustomList* l, int, int, vcl::TRect& r, TListVyxDrawState) { TitreEcnAffAppPiedBulletin(l, r, TraduireCle("EcnAffAppPiedBulletinEleve")); },
        nullptr,
        [](TVyxCustomList* l, int, int row, vcl::TRect& r, TListVyxDrawState etat) {
            const LignePiedBulletin* x = LigneDeRangEcnAffAppPiedBulletin(row);
            if (!x) return CelluleEcnAffAppPiedBulletin(l, r, etat, vcl::clWhite, "", false, kFormatGaucheEcnAffAppPiedBulletin);
            if (C_EcnAffAppPiedBulletin().BlocEntier && !x->Entete)
                return CelluleEcnAffAppPiedBulletin(l, r, etat, vcl::clWhite, TitreRubriquePiedBulletin(x->Rubrique), false, kFormatGaucheEcnAffAppPiedBulletin);
            CelluleEcnAffAppPiedBulletin(l, r, etat, x->Entete ? kGrisEcnAffAppPiedBulletin : vcl::clWhite, NomEleveEcnAffAppPiedBulletin(x->Eleve), true, kFormatGaucheEcnAffAppPiedBulletin);
        },
        nullptr, "");
    ListeAppPiedBulletin->AjouterColonne(
        "1", 120, [](TVyxCustomList* l, int, int, vcl::TRect& r, TListVyxDrawState) { TitreEcnAffAppPiedBulletin(l, r, TraduireCle("EcnAffAppPiedBulletinMoyenne")); },
        nullptr,
        [](TVyxCustomList* l, int, int row, vcl::TRect& r, TListVyxDrawState etat) {
            const LignePiedBulletin* x = LigneDeRangEcnAffAppPiedBulletin(row);
            // The average belongs to the pupil, so in a whole block it appears on the header only
            // and is not repeated for each heading.
            const bool avec = x && (x->Entete || !C_EcnAffAppPiedBulletin().BlocEntier);
            CelluleEcnAffAppPiedBulletin(l, r, etat, x && x->Entete ? kGrisEcnAffAppPiedBulletin : vcl::clWhite, avec ? NoteEnTexte(x->Moyenne, false, false) : "", false,
                    kFormatCentreEcnAffAppPiedBulletin);
        },
        nullptr, "");
    ListeAppPiedBulletin->AjouterColonne(
        "2", 500, [](TVyxCustomList* l, int, int, vcl::TRect& r, TListVyxDrawState) { TitreEcnAffAppPiedBulletin(l, r, LibelleRubriquePiedBulletin()); },
        nullptr,
        [](TVyxCustomList* l, int, int row, vcl::TRect& r, TListVyxDrawState etat) {
            const LignePiedBulletin* x = LigneDeRangEcnAffAppPiedBulletin(row);
            auto& c = l->Canvas();
            // Headers are left out here too, so a selected header looks the same across all three
            // columns.
            const bool choisie = (etat & gdSelected) && x && !x->Entete;
            c.Brush.Color = x && x->Entete ? kGrisEcnAffAppPiedBulletin : choisie ? vcl::clNavy : vcl::clWhite;
            c.FillRect(r);
            if (!x || x->Entete) return;
            c.Font.SetColor(choisie ? vcl::clWhite : vcl::clBlack);
            c.Font.SetStyle(0);
            for (size_t i = 0; i < x->Lignes.size(); ++i) {
                vcl::TRect b = r;
                // Line i starts 2 below the top plus i times 17. Three lines start at 2, 19 and 36
                // and end at 53, within the 55 given by DefinirHauteursLignes. Change one
                // calculation and the other must follow.
                b.Top = r.Top + 2 + int(i) * kHauteurLigneEcnAffAppPiedBulletin;
                b.Bottom = b.Top + kHauteurLigneEcnAffAppPiedBulletin;
                DessinerTexteCellule(c, b, 4, 0, x->Lignes[i], kFormatGaucheEcnAffAppPiedBulletin);
            }
        },
        [this](TVyxCustomList*, int col, int row, TypeToucheDeValidation& touche, bool& continuer) {
            EditerAppreciationPiedBulletin(col, row, touche, continuer);
        },
        "");
    // Name and average are read-only, so an entry always opens on column "2".
    ListeAppPiedBulletin->DefinirColonneNommeeEditable("0", false);
    ListeAppPiedBulletin->DefinirColonneNommeeEditable("1", false);
}

TFicheAppPiedBulletin::~TFicheAppPiedBulletin() {
    // Clears the global pointer only if it still refers to this form, so destroying one instance
    // can't wipe the pointer to another.
    if (FicheAppPiedBulletin == this) FicheAppPiedBulletin = nullptr;
}

void TFicheAppPiedBulletin::ActualiserCheckBoxAssistant() {
    CheckBoxAssisantSaisie->SetChecked(AdministrationEcrans.EstAssistantAppreciationActif());
}

void TFicheAppPiedBulletin::CheckBoxAssisantSaisieClick() {
    // The switch is held for the whole program and not in the form, which is why each refresh
    // copies it back into the check box.
    AdministrationEcrans.ActiverAssistantAppreciation(CheckBoxAssisantSaisie->Checked());
}

// The first selected row alone decides whether the button is available, along with the general
// right to modify. It must be called after the selection or the rows change.
void TFicheAppPiedBulletin::ActualiserBoutonAffectation() {
    const int n = ListeAppPiedBulletin->NombreLignesSelectionnees();
    const LignePiedBulletin* l = n > 0 ? LigneDeRangEcnAffAppPiedBulletin(ListeAppPiedBulletin->LigneSelectionnee(1)) : nullptr;
    // a header row stands for its pupil's rows below it
    if (l && l->Entete) l = LigneDeRangEcnAffAppPiedBulletin(ListeAppPiedBulletin->LigneSelectionnee(1) + 1);
    BoutonAffectation->SetEnabled(n > 0 && AdministrationEcrans.AccesModification() && l && l->Editable);
}

// Edits one appraisal, through the assistant if it is switched on, otherwise directly in the cell.
// Setting continuer to true lets the grid move on to the row chosen by SurContinuerEdition; false
// ends the run of entries.
void TFicheAppPiedBulletin::EditerAppreciationPiedBulletin(int col, int row, TypeToucheDeValidation& touche, bool& continuer) {
    LignePiedBulletin* l = LigneDeRangEcnAffAppPiedBulletin(row);
    continuer = false;
    if (!l || !l->Editable || l->Entete) {
        // A pupil header lets the run go on to the next row, whereas a row the user may not write
        // in stops it.
        continuer = l && l->Entete;
        return;
    }
    if (Cloture()) {
        SignalerCloture();
        return;
    }
    // Copied before any entry opens, because the rows may have been rebuilt by the time it ends
    // and the pointer would then be stale.
    const uint32_t eleve = l->Eleve, rubrique = l->Rubrique;
    const size_t maximum = size_t(LongueurMaxAppreciationPiedBulletin());
    std::string texte;
    {
        TPositionSauvee garde(UniteAppreciations().Table());
        // Starts from the stored text and not the row's lines, which are cut to the column's width
        // and would bring display breaks into the appraisal.
        if (AppreciationGeneraleTrouver(eleve, int32_t(rubrique), C_EcnAffAppPiedBulletin().Classe, PeriodeAfficheePied()))
            texte = AppreciationCourante().Texte.Texte().substr(0, maximum);
    }
    bool enregistrer = false, avecAssistant = false, valideAssistant = false;
    if (AdministrationEcrans.EstAssistantAppreciationActif()) {
        avecAssistant = true;
        bool passer = false, accepte = false;
        // Three outcomes follow. Accepted without passing on takes the catalogue text chosen and
        // saves it; accepted with passer set falls through to typing in the cell; not accepted
        // leaves the appraisal untouched.
        NotesEcrans.OuvrirAssistantAppreciation(passer, accepte, EmplacementAssistantPiedBulletin(rubrique), false, 0);
        if (accepte && !passer) {
            texte = AppreciationGeneriqueCourante().Texte.Texte();
            enregistrer = valideAssistant = true;
        }
        if (!accepte) return;
        avecAssistant = !passer;
    }
    if (!avecAssistant) {
        enregistrer = SaisirTexteRicheDansCelluleListe(*ListeAppPiedBulletin, col, row, int(maximum), false, true, false, nullptr,
                                                        touche, texte);
        // An entry that was abandoned or left does not open the next cell, even if its text is
        // saved.
        continuer = enregistrer && !(FinSaisie & (fsAbandonnee | fsSortie));
    } else {
        continuer = valideAssistant;
    }
    if (enregistrer) {
        if (!EcrireAppreciationPiedBulletin(eleve, rubrique, texte)) continuer = false;
        // The row is looked up again and must still stand for the same pupil and heading before
        // its lines are reloaded; otherwise the reload would touch a row that has nothing to do
        // with this entry.
        if (LignePiedBulletin* apres = LigneDeRangEcnAffAppPiedBulletin(row); apres && apres->Eleve == eleve && apres->Rubrique == rubrique)
            ChargerLignes(*apres);
    }
    // The new text may wrap to a different number of lines, so the heights are worked out again.
    DefinirHauteursLignes();
}

// Gives one catalogue text to all the selected rows the user may write in. The assistant is opened
// once and the chosen text is then written row by row.
void TFicheAppPiedBulletin::BoutonAffectationClick() {
    const int n = ListeAppPiedBulletin->NombreLignesSelectionnees();
    if (n == 0) return;
    std::vector<int> rangs;
    for (int i = 1; i <= n; ++i) rangs.push_back(ListeAppPiedBulletin->LigneSelectionnee(i));
    // Sorted into screen order so that the first appraisal row found below is the topmost one,
    // whatever order the selection returns.
    std::sort(rangs.begin(), rangs.end());
    // the family offered: the selected heading, or in a whole block the first selected row's heading
    uint32_t rubrique = 0;
    if (const ElementListePiedBulletin* e = ElementPiedBulletinSelectionne()) rubrique = e->Rubrique;
    const LignePiedBulletin* courante = nullptr;
    for (int r : rangs)
        if (const LignePiedBulletin* l = LigneDeRangEcnAffAppPiedBulletin(r); l && !l->Entete) {
            courante = l;
            break;
        }
    if (!courante || !courante->Editable) return;
    if (Cloture()) {
        SignalerCloture();
        return;
    }
    // The selected element has heading 0 when it is a whole block, so the topmost appraisal row
    // supplies the family to offer.
    if (rubrique == 0) rubrique = courante->Rubrique;
    bool passer = false, accepte = false;
    NotesEcrans.OuvrirAssistantAppreciation(passer, accepte, EmplacementAssistantPiedBulletin(rubrique), false, 1);
    if (accepte && !passer) {
        const std::string texte = AppreciationGeneriqueCourante().Texte.Texte();
        TPositionSauvee garde(UniteEleves().Table());
        for (int r : rangs) {
            LignePiedBulletin* l = LigneDeRangEcnAffAppPiedBulletin(r);
            // header rows stand for no appraisal; a pupil whose appraisals the user may not type is left
            if (!l || l->Entete || !l->Editable) continue;
            StockageAllerAuRecord(UniteEleves().Table(), l->Eleve);
            // The same text goes to each row under that row's own heading. The result isn't
            // needed, since the reload that follows reads the store and shows the old text if the
            // write was refused.
            EcrireAppreciationPiedBulletin(l->Eleve, l->Rubrique, texte);
            ChargerLignes(*l);
        }
    }
    DefinirHauteursLignes();
}

// Goes through the editable rows from top to bottom and stops on those with mistakes, showing the
// text field over the cell. A correction is stored before moving on, so cancelling halfway keeps
// the rows already done.
void TFicheAppPiedBulletin::LancerLeCorrecteur() {
    // An entry still open in a cell has to be closed first, and the run is given up if that call
    // returns true.
    if (TerminerSaisieEnCours(false)) return;
    spell::TCorrecteurOrthographique* correcteur = CorrecteurPartage();
    if (!correcteur || !correcteur->Charge()) {
        CorrigerZoneTexte(nullptr);
        return;
    }
    TVyxStringList* l = ListeAppPiedBulletin;
    l->EcrirePremiereLigneVisible(l->FixedRows());
    const int nombre = int(C_EcnAffAppPiedBulletin().Lignes.size());
    const size_t maximum = size_t(LongueurMaxAppreciationPiedBulletin());
    // the last row the user may write in ends the run in the checker
    int derniereEditable = 0;
    for (int i = 1; i <= nombre; ++i)
        if (C_EcnAffAppPiedBulletin().Lignes[size_t(i - 1)].Editable && !C_EcnAffAppPiedBulletin().Lignes[size_t(i - 1)].Entete) derniereEditable = i;
    for (int i = 1; i <= nombre; ++i) {
        LignePiedBulletin& x = C_EcnAffAppPiedBulletin().Lignes[size_t(i - 1)];
        if (!x.Editable || x.Entete) continue;
        // the stored text itself: the row's lines are cut for display only
        std::string texte;
        bool existe = false;
        {
            TPositionSauvee garde(UniteAppreciations().Table());
            existe = AppreciationGeneraleTrouver(x.Eleve, int32_t(x.Rubrique), C_EcnAffAppPiedBulletin().Classe, PeriodeAfficheePied());
            if (existe) texte = AppreciationCourante().Texte.Texte().substr(0, 255);
        }
        SelectionRessources[kVueRessourceEleves].Remplacer(x.Eleve);
        AddictRichEditCorrecteur->setPlainText(vcl::AnsiToQString(texte));
        const bool faute = !correcteur->Fautes(AddictRichEditCorrecteur->toPlainText()).empty();
        const bool derniere = i == derniereEditable;
        // Rows without mistakes are passed over silently, except the last editable one, which is
        // still shown so that the run ends visibly. With editable rows 2, 3 and 5 and a mistake in
        // 3, the run stops at 3 and 5.
        if (!faute && !derniere) continue;
        // the row and the field over its appraisal cell in view
        l->EcrirePremiereLigneVisible(std::max(l->FixedRows(), i));
        vcl::TRect r;
        l->RectangleCellule(2, i, r);
        AddictRichEditCorrecteur->setGeometry(r.Left, r.Top, l->LireLargeurColonneNommee("2"), 200);
        AddictRichEditCorrecteur->show();
        AddictRichEditCorrecteur->raise();
        bool annule = false;
        if (faute) {
            TDialogueCorrection d(AddictRichEditCorrecteur, *correcteur, this);
            if (d.Suivante()) d.exec();
            // Anything other than acceptance ends the run, but only after this row's changes have
            // been stored below.
            annule = d.result() != QDialog::Accepted;
        } else {
            // the last row ends the run in the checker, which says so
            CorrigerZoneTexte(AddictRichEditCorrecteur);
        }
        const std::string apres = vcl::QStringToAnsi(AddictRichEditCorrecteur->toPlainText());
        AddictRichEditCorrecteur->hide();
        // Only an appraisal that was already stored and has really changed is written, so looking
        // through the texts doesn't mark the database as modified.
        if (existe && apres != texte) {
            TPositionSauvee garde(UniteAppreciations().Table());
            // Searched again because the earlier position was only held for the reading, and the
            // change applies to the current record.
            if (AppreciationGeneraleTrouver(x.Eleve, int32_t(x.Rubrique), C_EcnAffAppPiedBulletin().Classe, PeriodeAfficheePied()) &&
                ModifierIntituleAppreciation(apres.substr(0, maximum)))
                FichierBaseDonnees.MarquerBaseModifiee();
            ChargerLignes(x);
        }
        if (annule) break;
    }
    // Rebuilds the rows, which invalidates the references used in the loop, so it has to stay
    // after it.
    ActualiserSaisiePiedBulletin(0);
}

// Stacks the title, the grid and the check box. For a height of 600 the grid gets 600 - 64 = 536
// from 28 down, and the check box sits at 568. The grid is as wide as its columns plus 22 but no
// wider than the panel less 8, and the floors at 0 cover a panel too small to hold it.
void TFicheAppPiedBulletin::PanelAppPiedBulletinPreResize() {
    const int w = PanelAppPiedBulletin->width(), h = PanelAppPiedBulletin->height();
    PanelTitreAppPiedBulletin->SetBounds(0, 0, w, 20);
    const int largeur = std::min(std::max(0, w - 8), ListeAppPiedBulletin->CalculerLargeurTotale() + 22);
    const int hauteur = std::max(0, h - 20 - 8 - 20 - 16);
    PanelListeEleve->SetBounds(4, 28, largeur, hauteur);
    ListeAppPiedBulletin->SetBounds(0, 0, largeur, hauteur);
    CheckBoxAssisantSaisie->setGeometry(4, 28 + hauteur + 4, 250, 18);
    // Places the button in the heading of the appraisal column: with the first two columns at 120
    // each it starts at 248. It is raised because it lies over the grid that contains it.
    BoutonAffectation->setGeometry(ListeAppPiedBulletin->LireLargeurColonneNommee("0") +
                                       ListeAppPiedBulletin->LireLargeurColonneNommee("1") + 8,
                                   2, 16, 16);
    BoutonAffectation->raise();
}

void TFicheAppPiedBulletin::resizeEvent(QResizeEvent* e) { vcl::TForm::resizeEvent(e); }

// ---- The view -----------------------------------------------------------------------------------

namespace {

// The grid takes the host, its parent hidden while the headings list docks beside it and the
// grid is computed.
TEcranAncre<TFicheAppPiedBulletin> ecranAppPiedBulletin = [] {
    using F = TFicheAppPiedBulletin;
    TEcranAncre<F> e(&FicheAppPiedBulletin, &active);
    e.Panneaux = {&F::PanelAppPiedBulletin};
    e.ParentQt = true;
    e.SurCreer = [](F&, QWidget* hote, int32_t) {
        // Declares the foot view as current and hides the host's parent, which SurAfficher shows
        // again once everything is in place.
        VueBulletinCourante = kVueBulletinPied;
        if (QWidget* parent = hote->parentWidget()) parent->hide();
    };
    e.SurPoser = [](F& f, QWidget* hote, int32_t) {
        f.PanelAppPiedBulletin->show();
        QWidget* parent = hote->parentWidget();
        // The headings list docks in the host's parent, beside the grid, or in the host itself
        // when it has no parent.
        DockerListePiedBulletin(parent ? parent : hote, false);
        PatienterPendantProcedure(TraduireCle("EcnAffAppPiedBulletinCalculEnCours"), [] {
            // This has an effect only if the active flag is already set by now, as the refresh
            // returns at once otherwise.
            ActualiserSaisiePiedBulletin(0);
            ActualiserListePiedBulletin(0);
        });
        SelectionnerVueRessource(kVueRessourceClasses, parent, 0);
    };
    e.SurAfficher = [](F& f, QWidget* hote, int32_t) {
        if (QWidget* parent = hote->parentWidget()) parent->show();
        f.PanelAppPiedBulletin->show();
        DimensionnerSaisiePiedBulletin();
    };
    e.SurRetirer = [](F& f) {
        f.PanelAppPiedBulletin->hide();
        // Dropping the rows makes the row lookup return null, so a late repaint of the hidden grid
        // draws blank cells and not the previous class.
        C_EcnAffAppPiedBulletin() = ContexteAppPiedBulletin();
        UndockerListePiedBulletin();
    };
    e.SurRendre = [](F&) {
        SelectionnerVueRessource(0, nullptr, 0);
        VueBulletinCourante = kVueBulletinAucune;
    };
    return e;
}();

} // namespace

void ActiverSaisiePiedBulletin(QWidget* hote) { ecranAppPiedBulletin.Afficher(hote); }

void DesactiverSaisiePiedBulletin() { ecranAppPiedBulletin.Retirer(); }

void ActualiserSaisiePiedBulletin(int32_t) {
    TFicheAppPiedBulletin* f = FicheAppPiedBulletin;
    if (!active || !f) return;
    // The assistant is closed before the rows change, so that it can't stay open for a pupil or
    // heading that is no longer displayed.
    FermerAssistantAppreciation();
    const uint32_t classe = SelectionRessources[kVueRessourceClasses].Premier();
    const ElementListePiedBulletin* e = ElementPiedBulletinSelectionne();
    const bool assistant = AdministrationEcrans.AutoriseAssistantAppreciation();
    // Rows need both a class and a selected heading or block. Otherwise the grid is hidden and
    // emptied, and the title tells the user which of the two to choose.
    if (classe != 0 && e) {
        const char* cle = e->Bloc == 1   ? "EcnLstPiedBulletinAppreciationConseilDeClasse"
                          : e->Bloc == 2 ? "EcnLstPiedBulletinAppreciationCommentaire"
                                         : "EcnLstPiedBulletinAppreciationVieScolaire";
        std::string nom;
        LireNomClasse(classe, nom);
        f->PanelTitreAppPiedBulletin->SetCaption(TraduireCle(cle) + " " + nom);
        f->PanelListeEleve->show();
        f->CheckBoxAssisantSaisie->setVisible(assistant);
        ConstruireLignesPiedBulletin(PeriodeAfficheePied(), e->Rubrique, e->Bloc);
    } else {
        C_EcnAffAppPiedBulletin().Lignes.clear();
        f->PanelListeEleve->hide();
        f->CheckBoxAssisantSaisie->hide();
        if (classe != 0) {
            std::string nom;
            LireNomClasse(classe, nom);
            f->PanelTitreAppPiedBulletin->SetCaption(TraduireCle("EcnAffAppPiedBulletinAppreciationClasseSelectionnee") + " " + nom);
        } else {
            f->PanelTitreAppPiedBulletin->SetCaption(TraduireCle("EcnAffAppPiedBulletinSelectionnezUneClasse"));
        }
    }
    // Has to follow the branches above, since the first of them shows the check box on the
    // assistant's authorisation alone, without looking at the right to modify.
    if (!AdministrationEcrans.AccesModification() || !assistant) f->CheckBoxAssisantSaisie->hide();
    f->ActualiserCheckBoxAssistant();
    // Row numbers selected before the rebuild may now mean other pupils, so the selection is
    // emptied before the new row count is set. The button is updated last, from the emptied
    // selection.
    f->ListeAppPiedBulletin->ViderSelection();
    DefinirHauteursLignes();
    f->ActualiserBoutonAffectation();
}

void DimensionnerSaisiePiedBulletin() {
    TFicheAppPiedBulletin* f = FicheAppPiedBulletin;
    if (!active || !f) return;
    QWidget* hote = f->PanelAppPiedBulletin->parentWidget();
    if (!hote) return;
    int largeur = DispositionFenetrePrincipale ? DispositionFenetrePrincipale->LargeurPageDonnees : 0;
    // A width that is missing, zero or larger than the host falls back to the host's full width.
    // Otherwise the panel is set against the right edge: 900 in a host of 1200 starts at 300.
    if (largeur <= 0 || largeur > hote->width()) largeur = hote->width();
    f->PanelAppPiedBulletin->SetBounds(hote->width() - largeur, 0, largeur, hote->height());
    f->PanelAppPiedBulletinPreResize();
    DimensionnerListePiedBulletin();
}

bool SaisiePiedBulletinActive() { return active; }

// Registers the view and its spell-check answer; the form itself is not created here but by the
// docked screen.
void InitialiserSaisiePiedBulletin() {
    active = false;
    InitialiserListePiedBulletin();
    TVueCoquille v = ecranAppPiedBulletin.Vue();
    // the refresh empties the kept grid's selection even while another view shows
    v.Actualiser = [](int32_t argument) {
        if (FicheAppPiedBulletin) FicheAppPiedBulletin->ListeAppPiedBulletin->ViderSelection();
        // The headings list is refreshed before the grid, because the grid takes its heading or
        // block from the element selected there.
        ActualiserListePiedBulletin(0);
        ActualiserSaisiePiedBulletin(argument);
    };
    v.Redimensionner = DimensionnerSaisiePiedBulletin;
    InscrireVueBulletin(kVueBulletinPied, std::move(v));
    // the main menu's spell check runs over the grid while it is shown
    RegistreCoquille().AjouterRepondeur("BtnCorrecteur", {"SaisiePiedBulletin", [] { return active && FicheAppPiedBulletin; },
                                                          [](int32_t) {
                                                              if (FicheAppPiedBulletin) FicheAppPiedBulletin->LancerLeCorrecteur();
                                                          }});
}

void FinaliserSaisiePiedBulletin() {
    // Withdrawing comes first because it hides the form's panel and undocks the headings list, so
    // both must still exist. The list is finalised next, then the screen.
    ecranAppPiedBulletin.Retirer();
    FinaliserListePiedBulletin();
    ecranAppPiedBulletin.Finaliser();
    // Resets the context and the flag directly, so the end state is the same whether or not the
    // view was showing.
    C_EcnAffAppPiedBulletin() = ContexteAppPiedBulletin();
    active = false;
}

} // namespace tvl
