/*
 * Shows a modal debug window with one table row per base table and a column of labels describing
 * the program's state. Everything is read once, while the form is being built, so the figures are
 * a snapshot and each opening creates a new form. The form outlives its modal loop: it is
 * registered as an open form, then released at the next opening or at finalisation. A shell
 * command opens it and its print button hands over to ImprimerCompteurs.
 */
#include "admin/EcnCompteur.h"

#include <QHeaderView>
#include <QTableWidget>
#include <string>
#include <utility>

#include "admin/ImpCompteurs.h"
#include "tables/TvlCompteur.h"
#include "admin/AccesDroits.h"
#include "basefile/ChargementBase.h"
#include "basefile/EnteteBase.h"
#include "basefile/OuvertureBase.h"
#include "controls/AdministrationPourEcrans.h"
#include "controls/LiensCoquille.h"
#include "controls/RegistreCoquille.h"
#include "objectdb/Traduction.h"
#include "platform/vcl/Builder.h"
#include "recordstore/CoquillePourDonnees.h"
#include "recordstore/NetBases.h"
#include "tables/EtatBase.h"
#include "tables/utilisateurs/BaseUtilisateurs.h"
#include "tables/utilisateurs/ConnexionEnseignant.h"

namespace tvl {

// Keeps its value after the window closes, so a non-null pointer does not mean that the window is
// on screen.
TFicheCompteur* FicheCompteur = nullptr;

namespace {

std::string OuiNonCompteur(bool v) { return v ? "OUI" : "NON"; }

// Les lignes de l'état du programme, texte fixe puis valeur.
std::vector<std::pair<std::string, std::string>> LignesEtatCompteur() {
    // The hook for the supervisor mode is tested before being called, so an unset hook reads as
    // NON. The user code is cut to 41 characters. ProfondeurVerrou appears twice, as a number and
    // as a yes or no, and the line with an empty value serves as a heading for those after it.
    return {
        {"Nombre verrouillages      : ", std::to_string(ProfondeurVerrou)},
        {"IdentificateurBase        : ", std::to_string(Entete.IdentifiantBase)},
        {"ModeSuperviseur           : ", OuiNonCompteur(CoquilleDonnees.EstSuperviseurConnecte && CoquilleDonnees.EstSuperviseurConnecte())},
        {"G_CodeUtilisateurConnecte           : ", CodeUtilisateurCourant.substr(0, 41)},
        {"G_ModeModification        : ", OuiNonCompteur(droits::EstModeModification())},
        {"G_ModifMotDePassePossible : ", OuiNonCompteur(G_ModifMotDePassePossible)},
        {"G_Modifier                : ", OuiNonCompteur(BaseModifiee())},
        {"Acc\xE8s                     : ", AdministrationEcrans.AccesModification() ? "Modifications" : "Consultation"},
        {"G_IBase                   : ", std::to_string(NumeroBaseCourante)},
        {"No Fichier Principal      : ", std::to_string(TMultiFichier::DonnerIndiceCourant(&FichiersTVL))},
        {"Aut Utilisateur connecte  : ", "Info indisponible"},
        {"Pr\xE9sence verrou           : ", OuiNonCompteur(ProfondeurVerrou > 0)},
        {"VALEURS A VERIFIER APRES IMPORT", ""},
        {"Ident  Professeur         : ", std::to_string(IdentProfesseurConnecte)},
        {"Numero Professeur         : ", std::to_string(ProfesseurConnecte)},
        {"Mode Import Fichiers      : ", OuiNonCompteur(LectureSourceImport)},
    };
}

} // namespace

TFicheCompteur::TFicheCompteur(QWidget* owner) : vcl::TForm(owner) {
    setObjectName("FicheCompteur");
    SetBorderStyle(vcl::TFormBorderStyle::bsDialog);
    Position = vcl::TPosition::poMainFormCenter;
    SetBounds(0, 0, 900, 620);
    LabelTitreInfosCompteur = vcl::Child<vcl::TLabel>(this, "LabelTitreInfosCompteur");
    LabelTitreInfosCompteur->Font().SetStyle(vcl::fsBold);
    LabelTitreInfosCompteur->SetBounds(10, 8, 400, 20);
    ListeInfosCompteur = new QTableWidget(this);
    ListeInfosCompteur->setObjectName("ListeInfosCompteur");
    ListeInfosCompteur->setGeometry(10, 34, 520, 540);
    ListeInfosCompteur->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ListeInfosCompteur->setSelectionMode(QAbstractItemView::NoSelection);
    ListeInfosCompteur->verticalHeader()->setVisible(false);
    BtnImprimer = new vcl::TButton(this);
    BtnImprimer->setObjectName("BtnImprimer");
    BtnImprimer->SetBounds(700, 584, 90, 26);
    BtnFermer = new vcl::TButton(this);
    BtnFermer->setObjectName("BtnFermer");
    BtnFermer->SetBounds(800, 584, 90, 26);
    BtnImprimer->OnClick = [this](vcl::TObject*) { BtnImprimerClick(); };
    BtnFermer->OnClick = [this](vcl::TObject*) { SetModalResult(vcl::mrCancel); };
    // Must stay last: FormCreate fills the widgets created above and uses the width already given
    // to the table.
    FormCreate();
}

void TFicheCompteur::FormCreate() {
    SetCaption(TraduireCle("EcnCompteurTitre"));
    LabelTitreInfosCompteur->SetCaption(TraduireCle("EcnCompteurTitre"));
    BtnImprimer->SetCaption(TraduireCle("EcnCompteurImprimer"));
    BtnFermer->SetCaption(TraduireCle("EcnCompteurFermer"));
    QTableWidget* l = ListeInfosCompteur;
    l->setColumnCount(4);
    l->setHorizontalHeaderLabels({"Libelle", "Compteur", "Ident", "Nbr"});
    l->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    const int n = NombreTablesCompteur();
    l->setRowCount(n);
    for (int r = 0; r < n; ++r) {
        // The colour is chosen once per row and applied to its four cells, so a late counter turns
        // the whole line red, name included.
        const QColor couleur = CompteurEnRetard(r) ? Qt::red : Qt::black;
        const std::string textes[4] = {NomTableCompteur(r), CompteurTable(r), DernierIdentTable(r), NombreEnregistrementsTable(r)};
        for (int c = 0; c < 4; ++c) {
            auto* cellule = new QTableWidgetItem(QString::fromStdString(textes[c]));
            cellule->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            cellule->setForeground(couleur);
            // The table takes ownership of the cell, so nothing here has to delete it.
            l->setItem(r, c, cellule);
        }
    }
    // the first column takes what the three numbers and the scroll bar leave
    l->verticalHeader()->setDefaultSectionSize(20);
    for (int c = 1; c < 4; ++c) l->setColumnWidth(c, 60);
    // The row header is hidden and takes no width. With a frame of 1 pixel, the 520 pixels leave
    // 520 - 2 - 180 - 20 = 318 for the name.
    l->setColumnWidth(0, l->width() - 2 * l->frameWidth() - 3 * 60 - 20);
    int y = 40;
    for (const auto& [texte, valeur] : LignesEtatCompteur()) {
        // The number comes from the labels already stored, so names run from LabelEtat1 upwards
        // and the push_back below must follow each creation. At 24 pixels a line, the 16 lines end
        // at 40 + 15 * 24 + 18 = 418; a 23rd would reach 586 and touch the buttons placed at 584.
        vcl::TLabel* e = vcl::Child<vcl::TLabel>(this, "LabelEtat" + std::to_string(LignesEtat.size() + 1));
        e->SetCaption(texte + valeur);
        e->SetBounds(545, y, 350, 18);
        y += 24;
        LignesEtat.push_back(e);
    }
}

void TFicheCompteur::BtnImprimerClick() { ImprimerCompteurs(); }

void OuvrirCompteurs() {
    // The previous form is deleted only if it was still registered; otherwise the pointer is
    // simply replaced.
    if (FicheCompteur && DesinscrireFicheOuverte(FicheCompteur)) delete FicheCompteur;
    FicheCompteur = new TFicheCompteur;
    FicheCompteur->ShowModal();
    // Registration comes after the modal loop, so the form is not in the register while it is
    // being shown. The address of the global pointer is passed along with the form.
    InscrireFicheOuverte(FicheCompteur, &FicheCompteur);
}

void InitialiserCompteurs() {
    TCommandeCoquille c;
    c.Id = "CmdAfficherCompteurs";
    c.Libelle = "EcnCompteurCommande";
    c.Menu = kMenuDebogage;
    c.Ordre = 30;
    c.Executer = [](int32_t) { OuvrirCompteurs(); };
    // Being an administrator is enough here, without the modification mode that the example base
    // conversion requires, since this window only displays.
    c.Active = [] { return BaseChargee() && AdministrationEcrans.EstAdministrateur(); };
    RegistreCoquille().AjouterCommande(std::move(c));
}

void FinaliserCompteurs() {
    // Same rule as at opening: only a form that is still registered is deleted, and the pointer is
    // cleared in both cases.
    if (FicheCompteur && DesinscrireFicheOuverte(FicheCompteur)) delete FicheCompteur;
    FicheCompteur = nullptr;
}

} // namespace tvl
