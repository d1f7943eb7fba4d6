/*
 * Runs the modal dialog that creates exemptions for one or more pupils, or changes a single
 * existing one. SaisirDispense fills the form from the exemption record or from the school-life
 * range, then offers the subjects that all the pupils have courses in over the chosen dates. A
 * change of date works out the offered subjects again and keeps the ticks that still apply. On OK,
 * Valider writes the result and decides whether the dialog may close. The form is not destroyed on
 * closing but registered, and deleted at the next opening or at the end, so a separate flag tells
 * whether it is on screen.
 */
#include "schoollife/exemption/SaisieDispense.h"

#include <QDateEdit>
#include <QImage>
#include <QSignalBlocker>
#include <algorithm>
#include <cmath>
#include <set>

#include "controls/LiensCoquille.h"
#include "controls/VclDessin.h"
#include "controls/VclDialogue.h"
#include "dialogs/ElementsDialogue.h"
#include "objectdb/Traduction.h"
#include "platform/vcl/Builder.h"
#include "platform/vcl/Graphics.h"
#include "recordstore/Stockage.h"
#include "schoollife/exemption/LignesDispense.h"
#include "tables/emploidutemps/ParcoursCours.h"
#include "tables/emploidutemps/TvlCours.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/services/TvlMatieres.h"
#include "tables/services/TvlMetaMatiere.h"
#include "dialogs/EtatVieScolaire.h"
#include "tables/viescolaire/TvlDispense.h"

namespace tvl {

using namespace vcl;

namespace {

TFicheSaisieDispense* ficheSaisieDispense = nullptr;
// Needed beside the pointer, which can still refer to a closed form awaiting deletion.
bool saisieDispenseAffichee = false;

constexpr int kLargeurDialogue = 337;
constexpr int kHauteurEnTete = 121;
constexpr int kHauteurBas = 96;
// Used twice, as the edit's maximum length and to cut the text again in Valider; the list's rows
// hold a comment of the same length.
constexpr int kLongueurCommentaireDispense = 40;
constexpr uint32_t kFormatMatiere = DT_LEFT | DT_SINGLELINE | DT_NOPREFIX | DT_VCENTER;

// Collects the subjects of the pupil's courses between the two dates. A course without a subject
// is ignored, and the set drops repeats and keeps the numbers sorted, as the intersection in
// MatieresCommunesEleves requires.
std::set<uint32_t> MatieresEleve(uint32_t eleve, double debut, double fin) {
    std::set<uint32_t> matieres;
    ParcourirCoursEleveEntreDates(
        eleve,
        [&] {
            if (const uint32_t m = CoursCourant().Matiere; m != 0) matieres.insert(m);
            return false;
        },
        true, debut, fin);
    return matieres;
}


} // namespace

// Makes a named, frameless panel with the given alignment; the recap form builds its layout with
// it too.
TVyxPanel* PanneauDispense(QWidget* parent, const char* nom, TAlign a) {
    TVyxPanel* p = vcl::Child<TVyxPanel>(parent, nom);
    p->SetBevelOuter(TBevelCut::bvNone);
    p->SetAlign(a);
    return p;
}

// Starts from the first pupil's subjects and intersects them with each next pupil's. Subjects 3,
// 5, 8 and then 5, 8, 9 leave 5 and 8; once nothing is left, the remaining pupils are not read. No
// pupils give no subjects.
std::vector<uint32_t> MatieresCommunesEleves(const std::vector<uint32_t>& eleves, double debut, double fin) {
    if (eleves.empty()) return {};
    std::set<uint32_t> communes = MatieresEleve(eleves.front(), debut, fin);
    for (size_t i = 1; i < eleves.size() && !communes.empty(); ++i) {
        const std::set<uint32_t> siennes = MatieresEleve(eleves[i], debut, fin);
        std::set<uint32_t> reste;
        std::set_intersection(communes.begin(), communes.end(), siennes.begin(), siennes.end(), std::inserter(reste, reste.end()));
        communes = std::move(reste);
    }
    // The pairs sort on the label position first and the subject number second, so subjects
    // sharing a position still come out in a fixed order. The pairs (4, 8) and (2, 5) give 5, then
    // 8.
    std::vector<std::pair<uint32_t, uint32_t>> ordre;
    for (uint32_t m : communes) ordre.emplace_back(PositionMatiereDispense(m), m);
    std::sort(ordre.begin(), ordre.end());
    std::vector<uint32_t> v;
    for (const auto& [p, m] : ordre) v.push_back(m);
    return v;
}

TFicheSaisieDispense::TFicheSaisieDispense(QWidget* owner) : TForm(owner) {
    setObjectName("FicheSaisieDispense");
    SetBorderStyle(TFormBorderStyle::bsDialog);
    Position = TPosition::poScreenCenter;
    // The height is provisional: Disposer sets the real one once the number of subjects is known.
    SetBounds(0, 0, kLargeurDialogue, kHauteurEnTete + kHauteurBas + 100);

    PanelEnTete = PanneauDispense(this, "PanelEnTete", TAlign::alTop);
    PanelEnTete->SetHeight(kHauteurEnTete);
    Label1 = vcl::Child<TLabel>(PanelEnTete, "Label1");
    Label1->SetCaption(TraduireCle("EcnSaisieDispenseChoisissezPeriode"));
    Label1->Font().SetStyle(fsBold);
    Label1->SetBounds(10, 6, kLargeurDialogue - 20, 18);
    PanelPeriode = PanneauDispense(PanelEnTete, "PanelPeriode", TAlign::alNone);
    PanelPeriode->SetBounds(0, 26, kLargeurDialogue, 64);
    LabelDu = vcl::Child<TLabel>(PanelPeriode, "LabelDu");
    LabelDu->SetCaption(TraduireCle("EcnSaisieDispenseDu"));
    LabelDu->SetBounds(10, 12, 30, 18);
    SaisieDebut = vcl::Child<TDateTimePicker>(PanelPeriode, "SaisieDebut");
    SaisieDebut->SetBounds(40, 8, 120, 24);
    LabelAu = vcl::Child<TLabel>(PanelPeriode, "LabelAu");
    LabelAu->SetCaption(TraduireCle("EcnSaisieDispenseAu"));
    LabelAu->SetBounds(170, 12, 30, 18);
    SaisieFin = vcl::Child<TDateTimePicker>(PanelPeriode, "SaisieFin");
    SaisieFin->SetBounds(200, 8, 120, 24);
    LabelCochez = vcl::Child<TLabel>(PanelEnTete, "LabelCochez");
    LabelCochez->Font().SetStyle(fsBold);
    LabelCochez->Alignment = TAlignment::taCenter;
    LabelCochez->SetWordWrap(true);
    LabelCochez->SetBounds(10, 88, kLargeurDialogue - 20, 32);

    PanelBoutons = PanneauDispense(this, "PanelBoutons", TAlign::alBottom);
    PanelBoutons->SetHeight(kHauteurBas);
    PanelTitreCommentaire = vcl::Child<TLabel>(PanelBoutons, "PanelTitreCommentaire");
    PanelTitreCommentaire->SetCaption(TraduireCle("EcnSaisieDispenseSaisissezCommentaire"));
    PanelTitreCommentaire->Font().SetStyle(fsBold);
    PanelTitreCommentaire->SetBounds(10, 4, kLargeurDialogue - 20, 18);
    EditCommentaire = vcl::Child<TCustomEdit>(PanelBoutons, "EditCommentaire");
    EditCommentaire->SetMaxLength(kLongueurCommentaireDispense);
    EditCommentaire->SetBounds(10, 24, kLargeurDialogue - 20, 24);
    BtnAnnuler = new TBoutonDialogue(PanelBoutons, true);
    BtnAnnuler->setObjectName("BtnAnnuler");
    BtnAnnuler->SetCaption(TraduireCle("TvlConstAnnuler"));
    BtnAnnuler->SetBounds(kLargeurDialogue - 190, 58, 85, 26);
    BtnValider = new TBoutonDialogue(PanelBoutons, false);
    BtnValider->setObjectName("BtnValider");
    BtnValider->SetCaption(TraduireCle("TvlConstValider"));
    BtnValider->SetBounds(kLargeurDialogue - 95, 58, 85, 26);
    // With auto-default off, a focused button does not take over as the default one, so BtnValider
    // keeps that role.
    BtnAnnuler->setAutoDefault(false);
    BtnValider->setAutoDefault(false);
    BtnValider->setDefault(true);
    BtnAnnuler->OnClick = [this](TObject*) { SetModalResult(mrCancel); };
    BtnValider->OnClick = [this](TObject*) {
        // The dialog closes with OK only when a subject is ticked and Valider accepts. With none
        // ticked, Valider is not even called.
        if (!UneMatiereCochee() || !Valider()) return;
        SetModalResult(mrOk);
    };

    PanelListes = PanneauDispense(this, "PanelListes", TAlign::alClient);
    ListeMatieresDispensees = vcl::Child<TVyxStringList>(PanelListes, "ListeMatieresDispensees");
    ListeMatieresDispensees->SetAlign(TAlign::alClient);
    // No fixed rows or columns, so a list row is directly an index into Matieres, from 0.
    ListeMatieresDispensees->SetFixedRows(0);
    ListeMatieresDispensees->SetFixedCols(0);
    ListeMatieresDispensees->SetVyxOptions(SansSelection);
    // The same test serves for the first row and for advancing: a row exists while its index is
    // inside Matieres. The save and restore hooks do nothing because the rows come from this
    // vector and not from a table's current record.
    const auto acceder = [this](TObject*, TListCoord c) { return c.Y >= 0 && size_t(c.Y) < Matieres.size(); };
    ListeMatieresDispensees->SurAccederAuPremier = acceder;
    ListeMatieresDispensees->SurAvancer = acceder;
    ListeMatieresDispensees->SurSauverPointeurs = [](TObject*) {};
    ListeMatieresDispensees->SurRestaurerPointeurs = [](TObject*) {};
    ListeMatieresDispensees->OnMouseDown = [this](TObject*, TMouseButton b, TShiftState, int x, int y) {
        if (b != TMouseButton::mbLeft) return;
        const TListCoord c = ListeMatieresDispensees->CelluleSousSouris(x, y);
        // A left click anywhere on a line toggles its subject, whichever column it falls in.
        // BasculerMatiere counts from 1, hence the added 1.
        if (c.Y >= 0) BasculerMatiere(c.Y + 1);
    };
    struct Colonne {
        const char* Nom;
        int Largeur;
    };
    // The names are also what the drawing callback tests: 1 is the tick, 2 the colour, 3 the code
    // and 4 the label. Their widths add up to 310, inside the dialog's 337.
    static constexpr Colonne kColonnes[] = {{"1", 25}, {"2", 25}, {"3", 50}, {"4", 210}};
    for (const Colonne& k : kColonnes) {
        // Copied into a string that the callback captures by value, because drawing happens after
        // this loop has ended.
        const std::string nom = k.Nom;
        ListeMatieresDispensees->AjouterColonne(
            nom, k.Largeur, nullptr, nullptr,
            [this, nom](TVyxCustomList* l, int, int row, TRect& r, TListVyxDrawState) {
                TCanvas& c = l->Canvas();
                c.Brush.Color = clWhite;
                c.FillRect(r);
                if (row < 0 || size_t(row) >= Matieres.size()) return;
                const MatiereOfferte& m = Matieres[size_t(row)];
                c.Font.SetColor(clBlack);
                c.Font.SetStyle(0);
                if (nom == "1") {
                    if (m.Cochee) {
                        // If the bitmap cannot be loaded, a centred X stands for the tick, so a
                        // ticked subject can still be recognised.
                        const QImage coche = LoadResource("CHECK", TResourceType::Bitmap);
                        if (!coche.isNull()) c.Draw(r.Left + (r.Width() - coche.width()) / 2, r.Top + (r.Height() - coche.height()) / 2, coche);
                        else DessinerTexteCellule(c, r, 2, 0, "X", (kFormatMatiere & ~DT_LEFT) | DT_CENTER);
                    }
                } else if (nom == "2") {
                    c.Brush.Color = TColor(m.Couleur);
                    // The patch is inset by 3 pixels on each side, leaving the white background as
                    // a margin between the colours of neighbouring lines.
                    c.FillRect(Rect(r.Left + 3, r.Top + 3, r.Right - 3, r.Bottom - 3));
                } else {
                    DessinerTexteCellule(c, r, 2, 0, nom == "3" ? m.Code : m.Libelle, kFormatMatiere);
                }
            },
            nullptr, std::string());
    }
    QObject::connect(SaisieDebut, &QDateEdit::dateChanged, this, [this] { ModificationPeriode(); });
    QObject::connect(SaisieFin, &QDateEdit::dateChanged, this, [this] { ModificationPeriode(); });
}

// Rebuilds the offered subjects for the current pupils and dates. With garderCoches the ticks
// carry over; without it the preselected subject alone is ticked. A tick on a subject that is no
// longer offered is lost, and widening the dates again brings the subject back unticked.
void TFicheSaisieDispense::RemplirMatieres(bool garderCoches) {
    std::set<uint32_t> cochees;
    if (garderCoches)
        for (const MatiereOfferte& m : Matieres)
            if (m.Cochee) cochees.insert(m.Matiere);
    Matieres.clear();
    for (uint32_t matiere : MatieresCommunesEleves(Eleves, Debut, Fin)) {
        MatiereOfferte m;
        m.Matiere = matiere;
        // A subject whose record cannot be read is still offered, with its text and colour left at
        // their defaults.
        if (const auto r = LireEnregistrement<Matiere>(matiere)) {
            m.Libelle = r->Libelle.Texte();
            m.Code = r->Code.Texte();
            m.Couleur = r->MetaMatiere ? CouleurDeMetaMatiere(r->MetaMatiere) : kCouleurMatiereSansMetaMatiere;
        }
        m.Cochee = cochees.count(matiere) != 0 || (!garderCoches && matiere == MatierePreselectionnee);
        Matieres.push_back(m);
    }
    Disposer();
}

// An empty list answers false, which keeps the OK button disabled when no subject is offered.
bool TFicheSaisieDispense::UneMatiereCochee() const {
    return std::any_of(Matieres.begin(), Matieres.end(), [](const MatiereOfferte& m) { return m.Cochee; });
}

void TFicheSaisieDispense::BasculerMatiere(int position) {
    // Positions count from 1; a click below the last subject falls outside the range and changes
    // nothing.
    if (position < 1 || size_t(position) > Matieres.size()) return;
    MatiereOfferte& m = Matieres[size_t(position - 1)];
    // a changed exemption keeps exactly one subject
    if (DispenseModifiee != 0 && !m.Cochee)
        for (MatiereOfferte& autre : Matieres) autre.Cochee = false;
    // Clicking the ticked subject of a changed exemption unticks it and leaves none chosen. The OK
    // button is then disabled until another is ticked.
    m.Cochee = !m.Cochee;
    BtnValider->SetEnabled(UneMatiereCochee());
    ListeMatieresDispensees->Invalidate();
}

void TFicheSaisieDispense::ModificationPeriode() {
    // Both pickers are read whichever one changed, so both must hold meaningful dates before this
    // runs.
    Debut = SaisieDebut->Date();
    Fin = SaisieFin->Date();
    RemplirMatieres(true);
}

// Fits the texts, the list and the dialog's height to the number of subjects, so it must follow
// any change to Matieres. With no subject the list is hidden and a red message takes the place of
// the instruction.
void TFicheSaisieDispense::Disposer() {
    const bool aucune = Matieres.empty();
    if (aucune) {
        LabelCochez->Font().SetColor(clRed);
        LabelCochez->SetCaption(TraduireCle(Eleves.size() > 1 ? "EcnSaisieDispensePasDeCoursPourLesEleves" : "EcnSaisieDispensePasDeCours"));
    } else {
        LabelCochez->Font().SetColor(clBlack);
        LabelCochez->SetCaption(TraduireCle("EcnSaisieDispenseCochezLesMatieres"));
    }
    ListeMatieresDispensees->SetVisible(!aucune);
    ListeMatieresDispensees->DefinirNombreLignes(int(Matieres.size()), 0, 0);
    // every subject in view: the list's frame takes a few pixels more than its rows
    const int hauteurListe = int(Matieres.size()) * (ListeMatieresDispensees->DefaultRowHeight() + 1) + 6;
    PanelListes->SetHeight(hauteurListe);
    // The height is the header, the list, the buttons and 10 more. Five subjects with a default
    // row height of 17 make a list of 96, hence 121 + 96 + 96 + 10 = 323.
    SetClientHeight(kHauteurEnTete + hauteurListe + kHauteurBas + 10);
    BtnValider->SetEnabled(UneMatiereCochee());
    ListeMatieresDispensees->Invalidate();
}

// True means that the dialog may close, not that something was written: a missing table or a
// record that can no longer be reached also answers true. Only a refused change answers false.
bool TFicheSaisieDispense::Valider() {
    const std::string commentaire = EditCommentaire->Text().substr(0, kLongueurCommentaireDispense);
    TTableStockage* td = UniteDispenses().Table();
    if (!td) return true;
    if (DispenseModifiee != 0) {
        const auto premiere = std::find_if(Matieres.begin(), Matieres.end(), [](const MatiereOfferte& m) { return m.Cochee; });
        if (premiere == Matieres.end() || !StockageAllerAuRecord(td, DispenseModifiee)) return true;
        // Works on a copy of the current record, so the fields this dialog does not show go back
        // with the values they had.
        Dispense d = DispenseCourante();
        d.Matiere = premiere->Matiere;
        d.Debut = Debut;
        d.Fin = Fin;
        d.Commentaire.Affecter(commentaire);
        if (DispenseModifier(d)) return true;
        // the pupil already has this exemption: the dialog stays open so that nothing typed is lost
        AfficherMessage(true, TraduireCle("EcnSaisieDispenseModificationRefusee"), "", gmInformation, mbOK);
        return false;
    }
    // One creation is tried for each ticked subject and each pupil: 2 subjects and 3 pupils make 6
    // attempts. A refusal does not stop the others; the refused pairs are listed in a single
    // message at the end.
    std::string refusees;
    for (const MatiereOfferte& m : Matieres)
        if (m.Cochee)
            for (uint32_t eleve : Eleves)
                if (!DispenseCreer(eleve, m.Matiere, commentaire, Debut, Fin)) {
                    std::string nom;
                    FormaterNomEleve(eleve, 2, nom);
                    std::string matiere;
                    if (const auto lue = LireEnregistrement<Matiere>(m.Matiere)) matiere = lue->Libelle.Texte();
                    refusees += "\n" + nom + " " + matiere;
                }
    if (!refusees.empty()) AfficherMessage(true, TraduireCle("EcnSaisieDispenseCreationRefusee") + refusees, "", gmInformation, mbOK);
    // Refusals do not keep the dialog open here: the exemptions that could be created already
    // exist.
    return true;
}

// A dispense other than 0 opens that exemption for change, and eleves is then ignored because the
// pupil comes from the record. The answer is 1 after OK and 2 after any other closing, or mrCancel
// when the exemption cannot be read.
int SaisirDispense(uint32_t dispense, const std::vector<uint32_t>& eleves) {
    TTableStockage* td = UniteDispenses().Table();
    // Valider moves the current exemption when it changes one, so the position is saved for the
    // whole life of the dialog.
    TPositionSauvee garde(td);
    // A form left by the previous call is deleted here, but only if DesinscrireFicheOuverte
    // answers true for it.
    if (ficheSaisieDispense && DesinscrireFicheOuverte(ficheSaisieDispense)) delete ficheSaisieDispense;
    ficheSaisieDispense = new TFicheSaisieDispense;
    TFicheSaisieDispense* f = ficheSaisieDispense;
    if (dispense != 0) {
        const auto d = LireEnregistrement<Dispense>(dispense);
        if (!d) {
            // The form has not been registered yet, so it is deleted directly and the pointer is
            // cleared; otherwise the next call would find a dangling one.
            delete f;
            ficheSaisieDispense = nullptr;
            return mrCancel;
        }
        // This number puts the form in change mode: BasculerMatiere then allows a single tick, and
        // Valider updates the record instead of creating new ones.
        f->DispenseModifiee = dispense;
        f->Eleves = {d->Eleve};
        f->Debut = d->Debut;
        f->Fin = d->Fin;
        f->MatierePreselectionnee = d->Matiere;
        f->EditCommentaire->SetText(d->Commentaire.Texte());
    } else {
        f->Eleves = eleves;
        f->Debut = VieScolaire.DateDebut;
        f->Fin = VieScolaire.DateFin;
    }
    {
        // Signals are blocked because setting the first date would run ModificationPeriode, which
        // reads both pickers. It would replace Fin with the end picker's old date before that date
        // had been set.
        const QSignalBlocker b1(f->SaisieDebut), b2(f->SaisieFin);
        f->SaisieDebut->SetDate(f->Debut);
        f->SaisieFin->SetDate(f->Fin);
    }
    f->SetCaption(TraduireCle(dispense ? "EcnSaisieDispenseModification" : "EcnSaisieDispenseCreation"));
    // Called once the pupils, dates and preselected subject are in place, since all of them decide
    // the offer and its ticks.
    f->RemplirMatieres(false);
    // The flag is raised just around ShowModal, so FicheSaisieDispense returns the form while it
    // is on screen and null once it has closed.
    saisieDispenseAffichee = true;
    const int resultat = f->ShowModal() == mrOk ? 1 : 2;
    saisieDispenseAffichee = false;
    // The closed form is registered instead of being deleted at once; the next opening or
    // FinaliserSaisieDispense takes it back out and deletes it.
    InscrireFicheOuverte(f, &ficheSaisieDispense);
    return resultat;
}

TFicheSaisieDispense* FicheSaisieDispense() { return saisieDispenseAffichee ? ficheSaisieDispense : nullptr; }

void InitialiserSaisieDispense() {
    ficheSaisieDispense = nullptr;
    saisieDispenseAffichee = false;
}

void FinaliserSaisieDispense() {
    // The same rule as at opening: the form is deleted only if it could be taken out of the
    // register, and the pointer is cleared in either case.
    if (ficheSaisieDispense && DesinscrireFicheOuverte(ficheSaisieDispense)) delete ficheSaisieDispense;
    ficheSaisieDispense = nullptr;
}

} // namespace tvl
