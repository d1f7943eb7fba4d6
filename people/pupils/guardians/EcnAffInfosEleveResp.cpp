/*
 * Shows and edits the two guardians of the selected pupil, the family's child counts and three
 * emergency contacts. Rafraichir is the centre: it reads the selection, blanks the fields, refills
 * them and decides which ones are enabled. Edits go the other way: a handler moves the table
 * cursors to the first selected pupil, takes the value, stores it through Enregistrer or through
 * the telephone and credential routines, then calls Rafraichir to show what was really stored. The
 * check boxes act on the whole selection instead. The tables' current records are shared state, so
 * handlers reposition them after an input. MiseAJour marks a fill in progress and makes the
 * handlers ignore the events it causes.
 */
#include "people/pupils/guardians/EcnAffInfosEleveResp.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QVariant>
#include <algorithm>
#include <initializer_list>
#include <vector>

#include "people/pupils/AncrageFiche.h"
#include "basefile/OuvertureBase.h"
#include "controls/EtatFenetre.h"
#include "controls/LiensCoquille.h"
#include "controls/VclDialogue.h"
#include "controls/VclSaisie.h"
#include "foundation/LongSet.h"
#include "objectdb/Traduction.h"
#include "people/pupils/EcnEleve.h"
#include "people/pupils/guardians/IdentifiantsResponsable.h"
#include "platform/vcl/Builder.h"
#include "platform/windows/CodePages.h"
#include "recordstore/CrochetsReseau.h"
#include "recordstore/Stockage.h"
#include "tables/personnes/TvlCivilite.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlEnumerations.h"
#include "tables/personnes/TvlMutateursEleve.h"
#include "tables/personnes/TvlOrdresResponsable.h"
#include "tables/personnes/TvlPays.h"
#include "tables/personnes/TvlResponsable.h"
#include "tables/personnes/TvlSituation.h"
#include "tables/personnes/TvlTelephones.h"
#include "tables/UniteTable.h"
#include "controls/DialoguesPourEcrans.h"

namespace tvl {


namespace {

TEcranAncre<TFicheAffichageInfosEleveResp> ecranInfosEleveResp = EcranPanneauFiche(&TFicheAffichageInfosEleveResp::PanelInfosEleveResp);

// May be null, which is why the positioning helpers test the table before they move its cursor.
TTableStockage* TE_EcnAffInfosEleveResp() { return UniteEleves().Table(); }
TTableStockage* TR_EcnAffInfosEleveResp() { return UniteResponsables().Table(); }
TSelectionRessource& SelectionEcnAffInfosEleveResp() { return SelectionRessources[kVueRessourceEleves]; }
std::string TexteEcnAffInfosEleveResp(const char* cle) { return TraduireCle(cle); }
QString Q_EcnAffInfosEleveResp(const std::string& t) { return win::ToQString(t); }
void InformationEcnAffInfosEleveResp(const std::string& texte) { AfficherMessage(true, texte, "", gmInformation, mbOK); }
// Takes a translation key, unlike the information message above, which takes text that is already
// translated.
void RefusEcnAffInfosEleveResp(const char* cle) {
    QApplication::beep();
    AfficherMessage(true, TexteEcnAffInfosEleveResp(cle), "", gmSimple, mbOK);
}

// Le curseur des élèves sur le premier élève sélectionné.
bool AllerAuPremierEcnAffInfosEleveResp() { return TE_EcnAffInfosEleveResp() && SelectionEcnAffInfosEleveResp().Premier() && StockageAllerAuRecord(TE_EcnAffInfosEleveResp(), SelectionEcnAffInfosEleveResp().Premier()); }

// La fiche des responsables du premier élève sélectionné devient courante ; faux sans fiche.
bool AllerAuxResponsables() {
    // On false the pupils' cursor may already have moved while the guardians' cursor has not, so
    // callers must test the result before they read ResponsablesCourant. A Responsables number of
    // 0 means that the pupil has no record yet.
    if (!AllerAuPremierEcnAffInfosEleveResp() || !TR_EcnAffInfosEleveResp()) return false;
    const uint32_t r = EleveCourant().Responsables;
    return r != 0 && StockageAllerAuRecord(TR_EcnAffInfosEleveResp(), r);
}

// La copie de travail : la fiche de l'élève, ou une fiche neuve quand il n'en a pas.
Responsables CopieDeTravail() {
    // Returned by value, so changes to the copy reach no table until EleveEnregistrerResponsables
    // is called. A pupil without a record gets an initialised blank one, and this is how a first
    // entry comes to create the record.
    Responsables image;
    if (AllerAuxResponsables()) image = ResponsablesCourant();
    else ResponsablesInitialiserEnregistrement(image);
    return image;
}

// La fiche enregistrée entière : réécrite, ou créée et liée à l'élève. Une autre station a pu la
// changer depuis que l'écran l'a lue : ses changements entrent à l'ouverture de la mise à jour, puis
// `changer` porte la saisie sur la fiche telle qu'elle est alors, et rend faux quand il n'y a rien à
// écrire.
bool Enregistrer(const std::function<bool(Responsables&)>& changer) {
    // Declared first so that it lives until the return and spans the positioning, the reading, the
    // change and the write.
    TCrochetTable crochet;
    if (!AllerAuPremierEcnAffInfosEleveResp()) return false;
    Responsables image = CopieDeTravail();
    // A false from `changer` also makes the whole function return false, just like a failed write.
    // A caller that treats false as an error, as SaisirChamp does with its beep, must therefore
    // pass a function that returns true.
    if (!changer(image)) return false;
    const bool ok = EleveEnregistrerResponsables(image);
    // The base is marked as modified only once the write has succeeded.
    if (ok) FichierBaseDonnees.MarquerBaseModifiee();
    return ok;
}

// Rank 2 gives R[1]; any other value gives R[0], so no rank can index outside the two blocks.
BlocResponsable& B(Responsables& r, uint32_t rang) { return r.R[rang == 2 ? 1 : 0]; }

// Leading spaces always go, trailing ones only when droite is true: "  ab " gives "ab " or "ab". A
// text made of spaces alone gives an empty string.
std::string RognerEcnAffInfosEleveResp(const std::string& s, bool droite) {
    const size_t debut = s.find_first_not_of(' ');
    if (debut == std::string::npos) return {};
    return droite ? s.substr(debut, s.find_last_not_of(' ') - debut + 1) : s.substr(debut);
}

// Turns the masked text back into bare digits: "01 02 03" becomes "010203". The cut at 20 matches
// the ShortString<20> telephone fields that receive it.
std::string SansBlancsEcnAffInfosEleveResp(const QString& q) {
    std::string t;
    for (char c : q.toStdString())
        if (c != ' ') t += c;
    return t.substr(0, 20);
}

// Le numéro tel qu'il se tape dans le champ masqué.
QString TelephoneAfficheEcnAffInfosEleveResp(const std::string& brut) {
    // The mask has 12 digit places, so the number is cut or padded to exactly 12 characters: a
    // 10-digit number gets two trailing spaces.
    std::string t = brut.substr(0, 12);
    t.resize(12, ' ');
    return Q_EcnAffInfosEleveResp(t);
}

// Un entier décimal sans signe de locale ; faux pour tout autre texte.
bool LireEntier(const std::string& texte, int32_t& valeur) {
    // On failure valeur is left untouched. Spaces around the number are accepted, but an empty
    // text or a lone sign is not.
    const std::string t = RognerEcnAffInfosEleveResp(texte, true);
    size_t i = 0;
    bool negatif = false;
    if (i < t.size() && (t[i] == '-' || t[i] == '+')) negatif = t[i++] == '-';
    if (i == t.size()) return false;
    int64_t v = 0;
    for (; i < t.size(); ++i) {
        if (t[i] < '0' || t[i] > '9') return false;
        v = v * 10 + (t[i] - '0');
        // One more than INT32_MAX is let through because the sign is applied later: "-2147483648"
        // must pass, while "2147483648" is refused by the range test below. Stopping here also
        // keeps a long run of digits from overflowing the 64-bit accumulator.
        if (v > int64_t(INT32_MAX) + 1) return false;
    }
    if (negatif) v = -v;
    if (v > INT32_MAX || v < INT32_MIN) return false;
    valeur = int32_t(v);
    return true;
}

// Les éléments d'un combo et le numéro d'enregistrement de chacun (0 pour l'élément vide).
void RangerEcnAffInfosEleveResp(QComboBox* combo, const QList<uint>& numeros) { combo->setProperty("numeros", QVariant::fromValue(numeros)); }
// The "numeros" list runs parallel to the combo's items, so the current index serves for both. No
// selection, or an index beyond the list, gives 0, the same value as the blank item.
uint32_t NumeroDansComboEcnAffInfosEleveResp(QComboBox* combo) {
    const auto n = combo->property("numeros").value<QList<uint>>();
    const int i = combo->currentIndex();
    return i >= 0 && i < n.size() ? n[i] : 0;
}
void SelectionnerDansComboEcnAffInfosEleveResp(QComboBox* combo, uint32_t numero) {
    const int i = combo->property("numeros").value<QList<uint>>().indexOf(numero);
    // With numbers {0, 12, 7}, 7 selects index 2 and 9 selects nothing. When 0 is not in the list,
    // it falls back on the first item only if that item's text is blank.
    combo->setCurrentIndex(i < 0 ? (numero == 0 && combo->count() > 0 && combo->itemText(0).isEmpty() ? 0 : -1) : i);
}

// Rebuilds the items and their record numbers together; any earlier selection is lost, so callers
// must select again afterwards.
void RemplirComboEcnAffInfosEleveResp(QComboBox* combo, TUniteTable& u, uint32_t index, bool vide, const std::function<bool()>& retenir,
                  const std::function<std::string()>& texte) {
    QList<uint> numeros;
    combo->clear();
    if (vide) {
        combo->addItem(QString());
        numeros.append(0);
    }
    if (u.Table())
        u.Parcourir(index, [&] {
            // A rejected record adds neither a text nor a number, which keeps the two lists
            // aligned.
            if (!retenir()) return false;
            combo->addItem(Q_EcnAffInfosEleveResp(texte()));
            numeros.append(StockageNumeroRecordCourant(u.Table()));
            return false;
        });
    RangerEcnAffInfosEleveResp(combo, numeros);
}

// Une case qu'un clic fait passer de grisée ou vide à cochée, de cochée à vide.
class TCaseResponsables : public QCheckBox {
public:
    using QCheckBox::QCheckBox;

protected:
    // Qt's own cycle for a three-state box would let a click land on the partial state. That state
    // is kept for pupils whose values differ, and CaseCliquee would read it as unticked.
    void nextCheckState() override { setCheckState(checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked); }
};

constexpr uint32_t kCouleurInactive = vcl::clBtnFace;

} // namespace

TFicheAffichageInfosEleveResp* FicheAffichageInfosEleveResp() { return ecranInfosEleveResp.FicheAffichee(); }
bool InfosEleveRespAncree() { return ecranInfosEleveResp.Affichee(); }

// ---- La fiche ------------------------------------------------------------------------------------

TVyxPanel* TFicheAffichageInfosEleveResp::Champ(QWidget* parent, const std::string& nom) {
    auto* p = new TVyxPanel(parent);
    p->setObjectName(Q_EcnAffInfosEleveResp(nom));
    p->SetBevelOuter(TBevelCut::bvLowered);
    p->SetColor(vcl::clWhite);
    p->SetAlignment(vcl::TAlignment::taLeftJustify);
    // The field is a panel, not an edit control: this filter is what brings its clicks to
    // eventFilter, which then opens the input over it.
    p->installEventFilter(this);
    return p;
}

QLabel* TFicheAffichageInfosEleveResp::Libelle(QWidget* parent, const std::string& texte, const std::string& nom) {
    auto* l = new QLabel(Q_EcnAffInfosEleveResp(texte), parent);
    // The name matters: Disposer looks most labels up by it and silently skips a name it does not
    // find, so a renamed label would no longer be placed.
    if (!nom.empty()) l->setObjectName(Q_EcnAffInfosEleveResp(nom));
    return l;
}

// Builds the controls of one guardian. The rank counts from 1 while R counts from 0, and it is
// also attached to the controls as the "rang" property so that shared handlers know which guardian
// they serve.
void TFicheAffichageInfosEleveResp::CreerBloc(uint32_t rang) {
    Bloc& b = R[rang - 1];
    QWidget* p = PanelEleveResp;
    const std::string n = std::to_string(rang);
    auto bouton = [&](const std::string& nom, const char* hint) {
        auto* btn = new QPushButton("...", p);
        btn->setObjectName(Q_EcnAffInfosEleveResp(nom));
        btn->setToolTip(Q_EcnAffInfosEleveResp(TexteEcnAffInfosEleveResp(hint)));
        btn->setProperty("rang", rang);
        QObject::connect(btn, &QPushButton::clicked, [this, btn] { BoutonClic(btn); });
        return btn;
    };
    auto combo = [&](const std::string& nom) {
        auto* c = new QComboBox(p);
        c->setObjectName(Q_EcnAffInfosEleveResp(nom));
        c->setProperty("rang", rang);
        // Qt emits activated only for a choice made by the user, so refilling the combo or
        // selecting an item from code does not start a save.
        QObject::connect(c, qOverload<int>(&QComboBox::activated), [this, c](int) { ComboChange(c); });
        return c;
    };
    auto telephone = [&](const std::string& nom) {
        auto* m = new QLineEdit(p);
        m->setObjectName(Q_EcnAffInfosEleveResp(nom));
        // In a Qt mask, 0 accepts a digit without requiring it, so a shorter number is still valid
        // input and editingFinished is still emitted. Twelve digits and five separators make the
        // 17 characters set below.
        m->setInputMask("00 00 00 00 00 00");
        m->setMaxLength(17);
        m->setProperty("rang", rang);
        m->installEventFilter(this);
        QObject::connect(m, &QLineEdit::editingFinished, [this, m] { QuitterTelephone(m); });
        return m;
    };
    auto caseACocher = [&](const std::string& nom, const std::string& texte, bool grisee) {
        auto* c = new TCaseResponsables(Q_EcnAffInfosEleveResp(texte), p);
        c->setObjectName(Q_EcnAffInfosEleveResp(nom));
        c->setProperty("rang", rang);
        c->setTristate(grisee);
        // clicked, unlike the state change signals, is not emitted when code sets the box, so
        // displaying a record does not write it back.
        QObject::connect(c, &QCheckBox::clicked, [this, c] { CaseCliquee(c); });
        return static_cast<QCheckBox*>(c);
    };
    b.LabelResp = Libelle(p, TexteEcnAffInfosEleveResp(rang == 1 ? "EcnAffInfosEleveResp1" : "EcnAffInfosEleveResp2"), "LabelResp" + n);
    QFont gras = b.LabelResp->font();
    gras.setBold(true);
    b.LabelResp->setFont(gras);
    b.CBCivilite = combo("CBCivilite" + n);
    b.BtnCivilite = bouton(rang == 1 ? "OvcAttachedButtonCBCivilite1" : "OvcAttachedButtonCivilite2", "EcnAffInfosEleveRespEdCivilite");
    Libelle(p, TexteEcnAffInfosEleveResp("TvlConstNom"), "LabelNomResp" + n);
    b.VyxPanelNom = Champ(p, "VyxPanelNomResp" + n);
    Libelle(p, TexteEcnAffInfosEleveResp("EcnAffInfosEleveRespPrenoms"), "LabelPrenoms" + n);
    b.VyxPanelPrenoms = Champ(p, "VyxPanelPrenoms" + n);
    Libelle(p, TexteEcnAffInfosEleveResp("EcnAffInfosEleveRespAdresse"), "LabelAdresse" + n);
    for (int i = 0; i < 4; ++i)
        b.VyxPanelAdresse[i] = Champ(p, "VyxPanelAdresse" + std::to_string(i + 1) + (rang == 2 ? "2" : ""));
    Libelle(p, TexteEcnAffInfosEleveResp("EcnAffInfosEleveRespCodePostal"), "LabelCodePostal" + n);
    b.VyxPanelCP = Champ(p, "VyxPanelCP" + n);
    Libelle(p, TexteEcnAffInfosEleveResp("EcnAffInfosEleveRespVille"), "LabelVille" + n);
    b.VyxPanelVille = Champ(p, "VyxPanelVille" + n);
    Libelle(p, TexteEcnAffInfosEleveResp("EcnAffInfosEleveRespPays"), "LabelPays" + n);
    b.CBPays = combo("CBPays" + n);
    b.BtnNationalite = bouton("BtnNationalite" + n, "EcnAffInfosEleveRespEdNationalite");
    Libelle(p, TexteEcnAffInfosEleveResp("EcnAffInfosEleveRespTelFixe"), "LabelFixe" + n);
    b.MaskFixe = telephone("MaskFixe" + n);
    Libelle(p, TexteEcnAffInfosEleveResp("EcnAffInfosEleveRespTelPort"), "LabelPortable" + n);
    b.MaskPortable = telephone("MaskPortable" + n);
    Libelle(p, TexteEcnAffInfosEleveResp("EcnAffInfosEleveRespTelBureau"), "LabelBureau" + n);
    b.MaskBureau = telephone("MaskBureau" + n);
    b.CheckBoxSMSResp = caseACocher("CheckBoxSMSResp" + n, "D. SMS", false);
    b.CheckBoxSMSResp->setToolTip(Q_EcnAffInfosEleveResp(TexteEcnAffInfosEleveResp("EcnAffInfosEleveRespDestinataireSMS")));
    Libelle(p, TexteEcnAffInfosEleveResp("EcnAffInfosEleveRespEmail"), "LabelEmail" + n);
    b.VyxPanelEmail = Champ(p, "VyxPanelEmail" + n);
    b.CheckBoxEmail = caseACocher("CheckBoxEmail" + n, TexteEcnAffInfosEleveResp("EcnAffInfosEleveRespAccepteEmail"), false);
    b.CBDEmailProf = caseACocher("CBDEmailProf" + n, TexteEcnAffInfosEleveResp("EcnAffInfosEleveRespAccepteEmailProf"), false);
    Libelle(p, TexteEcnAffInfosEleveResp("EcnAffInfosEleveRespSituation"), "LabelSituation" + n);
    b.CBSituation = combo("CBSituation" + n);
    b.BtnSituation = bouton("OvcAttachedButtonCBSituation" + n, "EcnAffInfosEleveRespEdSituation");
    Libelle(p, TexteEcnAffInfosEleveResp("EcnAffInfosEleveRespCatSocio"), "LabelCategorieSociale" + n);
    b.CBCategorieSociale = combo("CBCategorieSociale" + n);
    b.BtnCategorieSociale = bouton("OvcAttachedCBCategorieSociale" + n, "EcnAffInfosEleveRespEdCS");
    b.LabelMDP = Libelle(p, TexteEcnAffInfosEleveResp("EcnAffInfosEleveRespMDP"), "LabelMDP" + n);
    b.VyxPanelMDP = Champ(p, "VyxPanelMDP" + n);
    b.LabelIdentifiant = Libelle(p, TexteEcnAffInfosEleveResp("EcnAffInfosEleveRespIdentifiant"), "LabelIdentifiant" + n);
    b.VyxPanelIdentifiant = Champ(p, "VyxPanelIdentifiant" + n);
    b.VyxPanelIdentifiant->setProperty("rang", rang);
    b.CheckBoxDestinataire = caseACocher("CheckBoxDestinataire" + n, TexteEcnAffInfosEleveResp("EcnAffInfosEleveRespDestinataire"), true);
    b.CheckBoxDestCourrier = caseACocher("CheckBoxDestCourrier" + n, TexteEcnAffInfosEleveResp("EcnAffInfosEleveRespDestinataireCourrier"), true);
    // Rang falls back to 1 when the property is missing, so a panel of the second block left out
    // of this list would edit the first guardian.
    for (TVyxPanel* c : {b.VyxPanelNom, b.VyxPanelPrenoms, b.VyxPanelAdresse[0], b.VyxPanelAdresse[1], b.VyxPanelAdresse[2],
                         b.VyxPanelAdresse[3], b.VyxPanelCP, b.VyxPanelVille, b.VyxPanelEmail, b.VyxPanelMDP})
        c->setProperty("rang", rang);
}

TFicheAffichageInfosEleveResp::TFicheAffichageInfosEleveResp(QWidget* owner) : vcl::TForm(owner) {
    setObjectName("FicheAffichageInfosEleveResp");
    // The filters installed by Champ can receive events while controls are still being created;
    // the flag makes eventFilter return before it reads members that are not set yet.
    MiseAJour = true;
    PanelInfosEleveResp = vcl::Child<TVyxPanel>(this, "PanelInfosEleveResp");
    PanelInfosEleveResp->SetBevelOuter(TBevelCut::bvNone);
    PanelTitreEleveResp = vcl::Child<TVyxPanel>(PanelInfosEleveResp, "PanelTitreEleveResp");
    PanelTitreEleveResp->Font().SetStyle(vcl::fsBold);
    PanelTitreEleveResp->Font().SetHeight(-13);
    PanelTitreEleveResp->SetAlignment(vcl::TAlignment::taLeftJustify);
    Defilement = new QScrollArea(PanelInfosEleveResp);
    Defilement->setFrameShape(QFrame::NoFrame);
    // Created without a parent because setWidget hands it over to the scroll area, which then owns
    // it.
    PanelEleveResp = vcl::Child<QWidget>(nullptr, "PanelEleveResp");
    Defilement->setWidget(PanelEleveResp);
    CreerBloc(1);
    CreerBloc(2);
    QWidget* p = PanelEleveResp;
    auto gras = [](QLabel* l) {
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
        return l;
    };
    gras(Libelle(p, TexteEcnAffInfosEleveResp("EcnAffInfosEleveRespChargesFam"), "LabelChargesFamiliales"));
    Libelle(p, TexteEcnAffInfosEleveResp("EcnAffInfosEleveRespNBEnfants"), "LabelNbEnfantsACharge");
    Libelle(p, TexteEcnAffInfosEleveResp("EcnAffInfosEleveRespEnfantsDegre2"), "LabelEnfantsDansSecondDegres");
    Libelle(p, TexteEcnAffInfosEleveResp("EcnAffInfosEleveRespNBEnfantsEtab"), "LabelEnfantsDansEts");
    VyxPanelNbACharge = Champ(p, "VyxPanelNbACharge");
    VyxPanelEnfantsDansSecondDegre = Champ(p, "VyxPanelEnfantsDansSecondDegre");
    VyxPanelEnfantsDansEts = Champ(p, "VyxPanelEnfantsDansEts");
    gras(Libelle(p, TexteEcnAffInfosEleveResp("EcnAffInfosEleveRespPersonnesUrgence"), "LabelPersonneUrgence"));
    Libelle(p, TexteEcnAffInfosEleveResp("EcnAffInfosEleveRespIdentite"), "LabelIdentite");
    Libelle(p, TexteEcnAffInfosEleveResp("EcnAffInfosEleveRespTelPerso"), "LabelTelPersonnel");
    Libelle(p, TexteEcnAffInfosEleveResp("EcnAffInfosEleveRespTelProfession"), "LabelTelProfession");
    for (int i = 0; i < 3; ++i) {
        const std::string n = std::to_string(i + 1);
        VyxPanelPersonne[i] = Champ(p, "VyxPanelPersonne" + n);
        // The presence of "numero" is what tells an emergency field from a guardian's telephone in
        // eventFilter; its value, 1 to 3, is the contact's rank in the telephone table.
        VyxPanelPersonne[i]->setProperty("numero", i + 1);
        // Pointers to the two members let one loop create both fields. QuitterTelephoneUrgence
        // later relies on the name prefix given here to tell the home number from the work number.
        for (QLineEdit** m : {&MaskPerso[i], &MaskProf[i]}) {
            *m = new QLineEdit(p);
            (*m)->setObjectName(Q_EcnAffInfosEleveResp((m == &MaskPerso[i] ? "MaskPerso" : "MaskProf") + n));
            (*m)->setInputMask("00 00 00 00 00 00");
            (*m)->setMaxLength(17);
            (*m)->setProperty("numero", i + 1);
            (*m)->installEventFilter(this);
            // The lambda outlives the loop, so it captures the widget's address and not m, which
            // points into the loop's list.
            QLineEdit* champ = *m;
            QObject::connect(champ, &QLineEdit::editingFinished, [this, champ] { QuitterTelephoneUrgence(champ); });
        }
    }
    RemplirCombos();
    MiseAJour = false;
    // The fields have fixed positions, so only the title and the scrolled area really follow a
    // resize. The direct call below gives the first layout without waiting for one.
    PanelInfosEleveResp->OnPreResize = [this](vcl::TObject*) { Disposer(); };
    Disposer();
}

TFicheAffichageInfosEleveResp::~TFicheAffichageInfosEleveResp() = default;

void TFicheAffichageInfosEleveResp::Disposer() {
    const int W = PanelInfosEleveResp->Width(), H = PanelInfosEleveResp->Height();
    PanelTitreEleveResp->SetBounds(0, 0, W, 22);
    Defilement->setGeometry(0, 22, W, std::max(0, H - 22));
    // The content never gets narrower than 880 pixels: a panel of 700 scrolls, while one of 1000
    // gives 996.
    PanelEleveResp->resize(std::max(W - 4, 880), 560);
    auto place = [&](const char* nom, int x, int y, int w, int h = 16) {
        if (auto* l = PanelEleveResp->findChild<QWidget*>(nom, Qt::FindDirectChildrenOnly)) l->setGeometry(x, y, w, h);
    };
    const int h = 21;
    for (int g = 0; g < 2; ++g) {
        const Bloc& b = R[g];
        // The blocks start at x = 8 and x = 444. The fields span 417 pixels, so the first block
        // ends at 425 and leaves a gap. The emergency contacts below reuse 444 to line up with the
        // second block.
        const int x = 8 + g * 436;
        const std::string n = std::to_string(g + 1);
        b.LabelResp->setGeometry(x, 2, 420, 16);
        place(("LabelNomResp" + n).c_str(), x + 122, 20, 140);
        place(("LabelPrenoms" + n).c_str(), x + 272, 20, 140);
        b.CBCivilite->setGeometry(x, 34, 92, h);
        b.BtnCivilite->setGeometry(x + 94, 34, 22, h);
        b.VyxPanelNom->SetBounds(x + 122, 34, 145, h);
        b.VyxPanelPrenoms->SetBounds(x + 272, 34, 145, h);
        place(("LabelAdresse" + n).c_str(), x, 58, 200);
        place(("LabelCodePostal" + n).c_str(), x + 272, 58, 140);
        // Rows 23 apart for fields 21 high: y = 72, 95, 118 and 141. The second and fourth line up
        // with the labels' rows on the right only roughly, as those have their own positions.
        for (int i = 0; i < 4; ++i) b.VyxPanelAdresse[i]->SetBounds(x, 72 + 23 * i, 262, h);
        b.VyxPanelCP->SetBounds(x + 272, 72, 145, h);
        place(("LabelVille" + n).c_str(), x + 272, 95, 140);
        b.VyxPanelVille->SetBounds(x + 272, 109, 145, h);
        place(("LabelPays" + n).c_str(), x + 272, 132, 140);
        b.CBPays->setGeometry(x + 272, 146, 121, h);
        b.BtnNationalite->setGeometry(x + 395, 146, 22, h);
        place(("LabelFixe" + n).c_str(), x, 172, 120);
        place(("LabelPortable" + n).c_str(), x + 130, 172, 120);
        place(("LabelBureau" + n).c_str(), x + 304, 172, 110);
        b.MaskFixe->setGeometry(x, 186, 124, h);
        b.MaskPortable->setGeometry(x + 130, 186, 110, h);
        b.CheckBoxSMSResp->setGeometry(x + 244, 186, 60, h);
        b.MaskBureau->setGeometry(x + 304, 186, 113, h);
        place(("LabelEmail" + n).c_str(), x, 212, 120);
        b.VyxPanelEmail->SetBounds(x, 226, 417, h);
        b.CheckBoxEmail->setGeometry(x, 250, 417, 18);
        b.CBDEmailProf->setGeometry(x, 268, 417, 18);
        place(("LabelSituation" + n).c_str(), x, 292, 200);
        place(("LabelCategorieSociale" + n).c_str(), x + 212, 292, 205);
        b.CBSituation->setGeometry(x, 306, 182, h);
        b.BtnSituation->setGeometry(x + 184, 306, 22, h);
        b.CBCategorieSociale->setGeometry(x + 212, 306, 181, h);
        b.BtnCategorieSociale->setGeometry(x + 395, 306, 22, h);
        b.LabelMDP->setGeometry(x, 332, 200, 16);
        b.LabelIdentifiant->setGeometry(x + 212, 332, 200, 16);
        b.VyxPanelMDP->SetBounds(x, 346, 206, h);
        b.VyxPanelIdentifiant->SetBounds(x + 212, 346, 205, h);
        b.CheckBoxDestinataire->setGeometry(x, 372, 417, 18);
        b.CheckBoxDestCourrier->setGeometry(x, 390, 417, 18);
    }
    place("LabelChargesFamiliales", 8, 420, 300);
    place("LabelNbEnfantsACharge", 8, 442, 300);
    place("LabelEnfantsDansSecondDegres", 8, 466, 300);
    place("LabelEnfantsDansEts", 8, 490, 300);
    VyxPanelNbACharge->SetBounds(312, 440, 70, h);
    VyxPanelEnfantsDansSecondDegre->SetBounds(312, 464, 70, h);
    VyxPanelEnfantsDansEts->SetBounds(312, 488, 70, h);
    place("LabelPersonneUrgence", 444, 420, 420);
    place("LabelIdentite", 444, 440, 200);
    place("LabelTelPersonnel", 668, 440, 110);
    place("LabelTelProfession", 778, 440, 110);
    for (int i = 0; i < 3; ++i) {
        // Rows at 456, 480 and 504; the last ends at 525, within the 560 pixels given to the
        // content above.
        VyxPanelPersonne[i]->SetBounds(444, 456 + 24 * i, 218, h);
        MaskPerso[i]->setGeometry(668, 456 + 24 * i, 104, h);
        MaskProf[i]->setGeometry(778, 456 + 24 * i, 104, h);
    }
}

void TFicheAffichageInfosEleveResp::RemplirCombos() {
    // The previous value is restored rather than false, because Rafraichir and the constructor
    // call this in the middle of their own update, which must go on afterwards.
    const bool avant = MiseAJour;
    MiseAJour = true;
    for (Bloc& b : R) {
        // Civility has no blank item, so a record without one shows no selection at all; the three
        // other combos use their first item for "none", with number 0.
        RemplirComboEcnAffInfosEleveResp(b.CBCivilite, UniteCivilites(), UniteCivilites().Description().IndexNom, false, [] { return true; },
                     [] { return CiviliteCourante().Libelle.Texte(); });
        RemplirComboEcnAffInfosEleveResp(b.CBSituation, UniteSituations(), 2, true, [] { return true; },
                     [] { return SituationCourante().Libelle.Texte(); });
        // Only the enumerations of Genre 0 are kept; the others in the same table are skipped.
        RemplirComboEcnAffInfosEleveResp(b.CBCategorieSociale, UniteEnumerations(), 2, true, [] { return EnumerationCourante().Genre == 0; },
                     [] { return EnumerationCourante().Libelle.Texte(); });
        RemplirComboEcnAffInfosEleveResp(b.CBPays, UnitePays(), 2, true, [] { return true; }, [] { return PaysCourant().Nom.Texte(); });
    }
    MiseAJour = avant;
}

void TFicheAffichageInfosEleveResp::Vider() {
    // Clears the display only and touches no record. The blank captions count later: Activer reads
    // the email caption and the mobile number to decide which boxes may be ticked.
    for (Bloc& b : R) {
        for (TVyxPanel* p : {b.VyxPanelNom, b.VyxPanelPrenoms, b.VyxPanelAdresse[0], b.VyxPanelAdresse[1], b.VyxPanelAdresse[2],
                             b.VyxPanelAdresse[3], b.VyxPanelCP, b.VyxPanelVille, b.VyxPanelEmail, b.VyxPanelMDP,
                             b.VyxPanelIdentifiant})
            p->SetCaption("");
        for (QComboBox* c : {b.CBCivilite, b.CBSituation, b.CBCategorieSociale, b.CBPays}) c->setCurrentIndex(-1);
        for (QLineEdit* m : {b.MaskFixe, b.MaskPortable, b.MaskBureau}) m->clear();
        for (QCheckBox* c : {b.CheckBoxDestinataire, b.CheckBoxDestCourrier, b.CheckBoxSMSResp, b.CheckBoxEmail, b.CBDEmailProf})
            c->setCheckState(Qt::Unchecked);
    }
    for (TVyxPanel* p : {VyxPanelNbACharge, VyxPanelEnfantsDansSecondDegre, VyxPanelEnfantsDansEts}) p->SetCaption("");
    for (int i = 0; i < 3; ++i) {
        VyxPanelPersonne[i]->SetCaption("");
        MaskPerso[i]->clear();
        MaskProf[i]->clear();
    }
}

void TFicheAffichageInfosEleveResp::Rafraichir() {
    MiseAJour = true;
    // Guards the pupils' position during the refresh, since the helpers called below move that
    // cursor.
    TPositionSauvee garde(TE_EcnAffInfosEleveResp());
    const uint32_t n = SelectionEcnAffInfosEleveResp().Nombre();
    std::string titre;
    vcl::TColor couleur = vcl::clRed;
    // False unless the first selected pupil can be read and is not a historical one. The input
    // methods test this flag before they do anything.
    Utilisable = false;
    // Handles the case where another kind of resource is being selected and nothing is chosen in
    // it: the title then asks for a group or a class rather than a pupil.
    if (GenreSelectionCourante() != kVueRessourceEleves && GenreSelectionCourante() != 0 &&
        SelectionRessources.Courante().Nombre() == 0) {
        titre = TexteEcnAffInfosEleveResp("EcnAffInfosEleveRespSelectionnez") + " " +
                TexteEcnAffInfosEleveResp(GenreSelectionCourante() == kVueRessourceGroupes ? "EcnAffInfosEleveRespUnGroupe" : "EcnAffInfosEleveRespUneClasse");
    } else if (n >= 1 && AllerAuPremierEcnAffInfosEleveResp()) {
        if (EleveCourant().Historique) {
            titre = TexteEcnAffInfosEleveResp("EcnAffInfosEleveIdentAucuneInfoDisponible");
            couleur = vcl::clBlue;
        } else {
            std::string nom;
            FormaterNomEleveCourant(3, nom);
            titre = TexteEcnAffInfosEleveResp("EcnAffInfosEleveRespDe") + " " + nom;
            couleur = n == 1 ? vcl::clBlack : vcl::clRed;
            Utilisable = true;
        }
    } else {
        titre = TexteEcnAffInfosEleveResp("EcnAffInfosEleveRespSelectionnezEleve");
    }
    // With several pupils the count replaces whatever title was chosen above, but the colour and
    // Utilisable still come from the first pupil.
    if (n >= 2) titre = std::to_string(n) + " " + TexteEcnAffInfosEleveResp("EcnAffInfosEleveRespElevesSelectionnes");
    PanelTitreEleveResp->SetCaption("  " + titre);
    PanelTitreEleveResp->Font().SetColor(couleur);

    // The order matters. Refilling the combos drops their selection, so it comes before the record
    // is displayed, and Activer comes last because it reads the displayed email and mobile number.
    Vider();
    RemplirCombos();
    // Individual details are shown only for exactly one pupil; with two or more, only the boxes
    // that can be changed together are filled.
    const bool avecFiche = n == 1 && Utilisable && AllerAuxResponsables();
    if (n == 1 && Utilisable) AfficherResponsables();
    if (n >= 2) AfficherCasesCommunes();
    Activer(AutoriseModifFicheEleve(), n < 2, avecFiche);
    MiseAJour = false;
}

// M is the right to modify, U is true below two selected pupils, and G tells that the pupil has a
// guardians' record. Utilisable is added as S.
void TFicheAffichageInfosEleveResp::Activer(bool M, bool U, bool G) {
    const uint32_t n = SelectionEcnAffInfosEleveResp().Nombre();
    const bool S = Utilisable;
    // Qt disables the children along with their parent, so a selection that cannot be used blocks
    // everything here whatever is enabled below.
    PanelEleveResp->setEnabled(S);
    const bool base = M && U && S;
    // The first guardian's name and the emergency contacts do not depend on G: the name is what
    // creates the record, and the contacts belong to the pupil.
    R[0].VyxPanelNom->setEnabled(base);
    for (int i = 0; i < 3; ++i)
        for (QWidget* w : std::initializer_list<QWidget*>{VyxPanelPersonne[i], MaskPerso[i], MaskProf[i]}) w->setEnabled(base);
    const bool champs = base && G;
    const bool admin = EstAdministrateurEnModification();
    for (int g = 0; g < 2; ++g) {
        Bloc& b = R[g];
        for (QWidget* w : std::initializer_list<QWidget*>{b.CBCivilite, b.CBSituation, b.CBCategorieSociale, b.CBPays, b.VyxPanelPrenoms,
                                                          b.VyxPanelAdresse[0], b.VyxPanelAdresse[1], b.VyxPanelAdresse[2],
                                                          b.VyxPanelAdresse[3], b.VyxPanelCP, b.VyxPanelVille, b.VyxPanelEmail,
                                                          b.MaskFixe, b.MaskPortable, b.MaskBureau, b.VyxPanelMDP,
                                                          b.VyxPanelIdentifiant})
            w->setEnabled(champs);
        // The second guardian's name, unlike the first, needs an existing record.
        if (g == 1) b.VyxPanelNom->setEnabled(champs);
        for (QPushButton* btn : {b.BtnCivilite, b.BtnSituation, b.BtnCategorieSociale, b.BtnNationalite}) btn->setVisible(champs);
        // A style would not show the disabled state clearly on the masked fields, so their
        // background follows it: white when enabled, light grey otherwise.
        for (QLineEdit* m : {b.MaskFixe, b.MaskPortable, b.MaskBureau}) {
            QPalette pal = m->palette();
            pal.setColor(QPalette::Base, m->isEnabled() ? Qt::white : QColor(240, 240, 240));
            m->setPalette(pal);
        }
        const bool plusieurs = n >= 2;
        // With several pupils the caption is blank and says nothing about their emails, so the
        // boxes stay available; with a single pupil they need an email on display.
        const bool email = plusieurs || !b.VyxPanelEmail->Caption().empty();
        b.CheckBoxEmail->setEnabled(M && email);
        b.CBDEmailProf->setEnabled(M && email);
        b.CheckBoxDestinataire->setEnabled(M && S && (plusieurs || G));
        b.CheckBoxDestCourrier->setEnabled(M && S && (plusieurs || G));
        // The same rule for SMS: a single pupil's guardian needs a mobile number, and the spaces
        // of the mask do not count as one.
        b.CheckBoxSMSResp->setEnabled(M && (plusieurs || !SansBlancsEcnAffInfosEleveResp(b.MaskPortable->text()).empty()));
        // Password and login are hidden, not just disabled, outside an administrator's
        // modification session. eventFilter checks this visibility when it picks the next field
        // after a telephone.
        for (QWidget* w : std::initializer_list<QWidget*>{b.VyxPanelMDP, b.VyxPanelIdentifiant, b.LabelMDP, b.LabelIdentifiant})
            w->setVisible(admin);
    }
    for (TVyxPanel* p : {VyxPanelNbACharge, VyxPanelEnfantsDansSecondDegre, VyxPanelEnfantsDansEts}) p->setEnabled(champs);
}

void TFicheAffichageInfosEleveResp::AfficherResponsables() {
    if (!AllerAuPremierEcnAffInfosEleveResp()) return;
    // les personnes à prévenir sont celles de l'élève, avec ou sans fiche des responsables
    for (int i = 0; i < 3; ++i) {
        TPositionSauvee garde(UniteTelephones().Table());
        // A contact that does not exist leaves its row blank, as Vider left it, and the next one
        // is still looked up.
        if (!UniteTelephones().Table() || !ChercherTelephoneEleve(i + 1)) continue;
        const TelephoneEleve& t = TelephoneCourant();
        VyxPanelPersonne[i]->SetCaption(t.Nom.Texte());
        MaskPerso[i]->setText(TelephoneAfficheEcnAffInfosEleveResp(t.Domicile.Texte()));
        MaskProf[i]->setText(TelephoneAfficheEcnAffInfosEleveResp(t.Bureau.Texte()));
    }
    if (!AllerAuxResponsables()) return;
    const Responsables& r = ResponsablesCourant();
    const bool voir = EstAdministrateurEnModification() || AutoriseModifFicheEleve();
    for (uint32_t rang = 1; rang <= 2; ++rang) {
        // When the first guardian is the only one, the second block stays blank whatever the
        // record holds for it. Several edits of the second guardian clear this flag, which makes
        // the block appear again.
        if (rang == 2 && r.R[0].ResponsableUnique) break;
        Bloc& b = R[rang - 1];
        const BlocResponsable& x = r.R[rang - 1];
        SelectionnerDansComboEcnAffInfosEleveResp(b.CBCivilite, x.Civilite);
        b.VyxPanelNom->SetCaption(x.Nom.Texte());
        b.VyxPanelPrenoms->SetCaption(x.Prenoms.Texte());
        b.VyxPanelAdresse[0]->SetCaption(x.Adresse1.Texte());
        b.VyxPanelAdresse[1]->SetCaption(x.Adresse2.Texte());
        b.VyxPanelAdresse[2]->SetCaption(x.Adresse3.Texte());
        b.VyxPanelAdresse[3]->SetCaption(x.Adresse4.Texte());
        b.VyxPanelCP->SetCaption(x.CodePostal.Texte());
        b.VyxPanelVille->SetCaption(x.Ville.Texte());
        b.VyxPanelEmail->SetCaption(x.Email.Texte());
        b.CheckBoxEmail->setChecked(x.AutorisationEmail != 0);
        b.CBDEmailProf->setChecked(x.AutEmailProf != 0);
        b.MaskFixe->setText(TelephoneAfficheEcnAffInfosEleveResp(x.TelFixe.Texte()));
        b.MaskPortable->setText(TelephoneAfficheEcnAffInfosEleveResp(x.TelPortable.Texte()));
        b.MaskBureau->setText(TelephoneAfficheEcnAffInfosEleveResp(x.TelBureau.Texte()));
        // The text comes from routines that are given the viewing right, so the field may show
        // something other than the stored password.
        b.VyxPanelMDP->SetCaption(MotDePasseAfficheOngletResponsable(rang, voir));
        b.VyxPanelIdentifiant->SetCaption(LoginAfficheOngletResponsable(rang, voir));
        SelectionnerDansComboEcnAffInfosEleveResp(b.CBSituation, x.Situation);
        SelectionnerDansComboEcnAffInfosEleveResp(b.CBCategorieSociale, x.CategorieSociale);
        SelectionnerDansComboEcnAffInfosEleveResp(b.CBPays, x.Pays);
        b.CheckBoxDestinataire->setCheckState(x.DestinataireBulletin ? Qt::Checked : Qt::Unchecked);
        b.CheckBoxDestCourrier->setCheckState(x.DestinataireCourrier ? Qt::Checked : Qt::Unchecked);
        b.CheckBoxSMSResp->setChecked(x.AutorisationSMS != 0);
    }
    VyxPanelNbACharge->SetCaption(std::to_string(r.NbEnfantsACharge));
    VyxPanelEnfantsDansSecondDegre->SetCaption(std::to_string(r.NbEnfantsSecondDegre));
    VyxPanelEnfantsDansEts->SetCaption(std::to_string(r.NbEnfantsDansEts));
}

// Chaque case montre la valeur commune aux fiches des élèves sélectionnés, grisée quand elles
// diffèrent ; un élève sans fiche, que la case ne touche pas, ne compte pas.
void TFicheAffichageInfosEleveResp::AfficherCasesCommunes() {
    if (!TR_EcnAffInfosEleveResp()) return;
    TPositionSauvee gardeR(TR_EcnAffInfosEleveResp());
    TPositionSauvee gardeE(TE_EcnAffInfosEleveResp());
    for (uint32_t rang = 1; rang <= 2; ++rang) {
        Bloc& b = R[rang - 1];
        // Pairing each box with a pointer to its field lets a single loop handle the three boxes
        // for both guardians.
        const std::pair<QCheckBox*, uint8_t BlocResponsable::*> cases[] = {{b.CheckBoxDestinataire, &BlocResponsable::DestinataireBulletin},
                                                                           {b.CheckBoxDestCourrier, &BlocResponsable::DestinataireCourrier},
                                                                           {b.CheckBoxSMSResp, &BlocResponsable::AutorisationSMS}};
        for (const auto& [c, champ] : cases) {
            // -1 means that no record has been read yet. Pupils with 1, 0 and no record give 1,
            // then a difference, so the box turns grey; if none has a record, the value stays -1
            // and the box is unticked.
            int valeur = -1;
            bool differe = false;
            for (uint32_t e : SelectionEcnAffInfosEleveResp().OrdreSelection()) {
                if (!StockageAllerAuRecord(TE_EcnAffInfosEleveResp(), e)) continue;
                const uint32_t fiche = EleveCourant().Responsables;
                if (fiche == 0 || !StockageAllerAuRecord(TR_EcnAffInfosEleveResp(), fiche)) continue;
                // Compared with 0 so that any two non-zero values count as equal.
                const int v = ResponsablesCourant().R[rang - 1].*champ != 0;
                if (valeur < 0) valeur = v;
                else if (v != valeur) differe = true;
            }
            // The SMS box is created with two states only, so the third is turned on before a grey
            // state may be set.
            c->setTristate(true);
            c->setCheckState(differe ? Qt::PartiallyChecked : valeur == 1 ? Qt::Checked : Qt::Unchecked);
        }
    }
}

int TFicheAffichageInfosEleveResp::Rang(QObject* o) const { return o->property("rang").toInt() == 2 ? 2 : 1; }

// ---- Saisies --------------------------------------------------------------------------------------

bool TFicheAffichageInfosEleveResp::eventFilter(QObject* o, QEvent* e) {
    // False lets the event go on to its usual treatment; during an update nothing is intercepted.
    if (MiseAJour) return false;
    if (e->type() == QEvent::KeyPress) {
        auto* m = qobject_cast<QLineEdit*>(o);
        const int k = static_cast<QKeyEvent*>(e)->key();
        if (!m) return false;
        const bool urgence = m->property("numero").isValid();
        const bool portable2 = m == R[1].MaskPortable;
        // Enter, Return and Escape end every telephone field. Control does so too for the
        // guardians' telephones, except the second guardian's mobile.
        const bool fin = k == Qt::Key_Return || k == Qt::Key_Enter || k == Qt::Key_Escape || (!urgence && !portable2 && k == Qt::Key_Control);
        if (!fin) return false;
        // Returning true keeps the key from the field, so the number has to be stored here.
        if (urgence) {
            QuitterTelephoneUrgence(m);
            if (m->objectName().startsWith("MaskPerso")) VyxPanelPersonne[0]->setFocus();
            return true;
        }
        // Stored before the focus moves. Losing the focus can call QuitterTelephone again through
        // editingFinished, but the number then already matches the record and nothing is written
        // twice.
        QuitterTelephone(m);
        Bloc& b = R[Rang(m) - 1];
        // Follows the entry order: landline, mobile, work number, then the login if it is visible,
        // otherwise the situation combo.
        QWidget* suivant = m == b.MaskFixe ? static_cast<QWidget*>(b.MaskPortable)
                           : m == b.MaskPortable ? static_cast<QWidget*>(b.MaskBureau)
                           : b.VyxPanelIdentifiant->isVisible() ? static_cast<QWidget*>(b.VyxPanelIdentifiant)
                                                                : static_cast<QWidget*>(b.CBSituation);
        suivant->setFocus();
        return true;
    }
    auto* panel = dynamic_cast<TVyxPanel*>(o);
    if (!panel || !panel->isEnabled()) return false;
    if (e->type() == QEvent::MouseButtonDblClick) {
        // The emergency contacts open on a double click, unlike the other panels, which open when
        // the button is released.
        for (int i = 0; i < 3; ++i)
            if (panel == VyxPanelPersonne[i]) {
                SaisirPersonne(i + 1);
                return true;
            }
        return false;
    }
    if (e->type() != QEvent::MouseButtonRelease) return false;
    for (int i = 0; i < 3; ++i)
        if (panel == VyxPanelPersonne[i]) {
            // A single click on a contact only closes an input in progress.
            TerminerChampSaisieActif(false);
            return true;
        }
    // un clic qui ne fait que clore une saisie en cours n'ouvre rien
    if (TerminerChampSaisieActif(false)) return true;
    // Credentials and counts have their own checks and are sorted out here; the remaining panels
    // go to SaisirChamp, which recognises them by comparing pointers.
    for (uint32_t rang = 1; rang <= 2; ++rang) {
        if (panel == R[rang - 1].VyxPanelMDP) return SaisirMotDePasse(rang), true;
        if (panel == R[rang - 1].VyxPanelIdentifiant) return SaisirIdentifiant(rang), true;
    }
    if (panel == VyxPanelNbACharge || panel == VyxPanelEnfantsDansSecondDegre || panel == VyxPanelEnfantsDansEts)
        return SaisirNombre(panel), true;
    SaisirChamp(panel);
    return true;
}

void TFicheAffichageInfosEleveResp::SaisirChamp(TVyxPanel* panel) {
    if (!Utilisable || !AllerAuPremierEcnAffInfosEleveResp()) return;
    const uint32_t rang = uint32_t(Rang(panel));
    Bloc& b = R[rang - 1];
    Responsables image = CopieDeTravail();
    const bool avecFiche = AllerAuxResponsables();
    // x refers into image, and the writers chosen below keep references to it. This is why the
    // save later copies the fresh record into image instead of working on another object.
    BlocResponsable& x = B(image, rang);
    ShortString<60>* email = nullptr;
    std::string texte;
    // The default suits the town and the address lines, which are limited to 32 characters; the
    // other branches set their own limit.
    int longueur = 32;
    TVyxPanel* suivant = nullptr;
    std::function<void(const std::string&)> ecrire;
    const bool nom = panel == b.VyxPanelNom;
    if (nom) {
        longueur = 25, texte = x.Nom.Texte(), suivant = b.VyxPanelPrenoms;
        ecrire = [&](const std::string& t) { x.Nom.Affecter(t); };
    } else if (panel == b.VyxPanelPrenoms) {
        longueur = 25, texte = x.Prenoms.Texte(), suivant = b.VyxPanelAdresse[0];
        ecrire = [&](const std::string& t) { x.Prenoms.Affecter(t); };
    } else if (panel == b.VyxPanelCP) {
        longueur = 10, texte = x.CodePostal.Texte(), suivant = b.VyxPanelVille;
        ecrire = [&](const std::string& t) { x.CodePostal.Affecter(t); };
    } else if (panel == b.VyxPanelVille) {
        texte = x.Ville.Texte(), suivant = b.VyxPanelEmail;
        ecrire = [&](const std::string& t) { x.Ville.Affecter(t); };
    } else if (panel == b.VyxPanelEmail) {
        longueur = 60, texte = x.Email.Texte(), email = &x.Email;
        ecrire = [&](const std::string& t) { x.Email.Affecter(t); };
    } else {
        int i = 0;
        while (i < 4 && b.VyxPanelAdresse[i] != panel) ++i;
        if (i == 4) return;
        ShortString<32>* lignes[] = {&x.Adresse1, &x.Adresse2, &x.Adresse3, &x.Adresse4};
        texte = lignes[i]->Texte();
        // The fields chain in the order name, first names, address 1 to 4, postcode, town and
        // email. The email has no successor, so the chain stops there.
        suivant = i < 3 ? b.VyxPanelAdresse[i + 1] : b.VyxPanelCP;
        // The array belongs to this branch, so it is captured by copy; the pointers in it still
        // lead to image, which outlives the writer.
        ecrire = [lignes, i](const std::string& t) { lignes[i]->Affecter(t); };
    }
    // sans fiche, seul le nom du premier responsable se saisit : il crée la fiche
    if (!avecFiche && !(nom && rang == 1)) return;
    const std::string avant = texte;
    TypeToucheDeValidation touche = tvAucune;
    const vcl::TRect r = vcl::Rect(0, 0, panel->Width(), panel->Height());
    // Once the first guardian has a name it can be replaced but not emptied. If there was none, an
    // empty entry is accepted by the input and dropped below without a save.
    const bool obligatoire = nom && rang == 1 && !avant.empty();
    if (!SaisirDansRectangle(panel, TTypeDonnee::tdChaine, r, longueur, true, obligatoire, false, TesterToucheNavigation, touche,
                             texte))
        return;
    texte = texte.substr(0, size_t(longueur));
    // For names only the leading spaces are removed; trailing ones are kept.
    if (nom) texte = RognerEcnAffInfosEleveResp(texte, false);
    bool enchainer = touche == tvRetour || touche == tvTabulationAvant;
    if (nom && rang == 1 && texte.empty()) return;
    if (texte != avant) {
        const bool ok = Enregistrer([&](Responsables& frais) {
            // les champs lus avant la saisie pointent dans l'image : elle reçoit la fiche du moment
            image = frais;
            // Both tests must come before the write, which may change the very fields they look
            // at.
            const bool secondSansNom = rang == 2 && x.Nom.Longueur == 0;
            const bool sansEmail = x.Email.Longueur == 0;
            ecrire(texte);
            // Changing anything about the second guardian means there are two, so the flag that
            // hides the second block is cleared.
            if (rang == 2) image.R[0].ResponsableUnique = 0;
            // A login is generated only when the second guardian's name goes from empty to filled;
            // correcting an existing name leaves the login alone.
            if (nom && rang == 2 && secondSansNom && !texte.empty())
                x.LoginCrypte.Affecter(GenererLoginResponsable(texte, x.Prenoms.Texte()));
            if (email) {
                // A first email turns the authorisation on and an emptied one turns it off, while
                // replacing one email by another keeps it as it was. The second authorisation,
                // AutEmailProf, goes back to 0 on each change.
                if (sansEmail) x.AutorisationEmail = 1;
                if (texte.empty()) x.AutorisationEmail = 0;
                x.AutEmailProf = 0;
            }
            // Enregistrer writes the object it passed in, so the completed image has to be copied
            // back into it.
            frais = image;
            return true;
        });
        if (!ok) QApplication::beep();
    }
    Rafraichir();
    if (enchainer && suivant) {
        // The next input is queued so that this one can return first. By then the panel or the
        // form may be gone, hence the QPointer, the test on the current form, and `this` as
        // context, whose destruction makes Qt drop the call.
        QPointer<TVyxPanel> cible(suivant);
        QMetaObject::invokeMethod(
            this,
            [this, cible] {
                if (cible && cible->isEnabled() && ecranInfosEleveResp.FicheCourante() == this) SaisirChamp(cible);
            },
            Qt::QueuedConnection);
    }
}

void TFicheAffichageInfosEleveResp::SaisirMotDePasse(uint32_t rang) {
    if (!Utilisable) return;
    if (!AllerAuxResponsables()) return InformationEcnAffInfosEleveResp(TexteEcnAffInfosEleveResp("EcnAffInfosEleveRespAucunResponsable"));
    TVyxPanel* panel = R[rang - 1].VyxPanelMDP;
    const bool cache = ResponsablesCourant().R[rang - 1].MotDePasseMasque != 0;
    std::string initial;
    // A masked password is not read, so the input opens empty; otherwise it opens on the stored
    // one or, if there is none, on a proposal.
    if (!cache) LireMotDePasseResponsable(rang, initial);
    const bool proposition = !cache && initial.empty();
    if (proposition) initial = ProposerMotDePasseResponsable();
    std::string texte = initial;
    TypeToucheDeValidation touche = tvAucune;
    const vcl::TRect r = vcl::Rect(0, 0, panel->Width(), panel->Height());
    if (!SaisirDansRectangle(panel, TTypeDonnee::tdChaine, r, int(kLongueurMotDePasseResponsable), true, true, false,
                             TesterToucheNavigation, touche, texte))
        return;
    // Positioned again because the cursors may have moved during the input; the saving routine
    // receives only the rank, not the record.
    if (!AllerAuxResponsables()) return;
    // Both the starting text and the proposal flag are passed, so an accepted proposal can be told
    // from a stored password that was left unchanged.
    const IssueIdentifiant issue = EnregistrerMotDePasseSaisiResponsable(rang, texte, initial, proposition, false);
    switch (issue) {
    case IssueIdentifiant::TropCourt: InformationEcnAffInfosEleveResp(TexteEcnAffInfosEleveResp("EcnResponsableMotDePasseTropCours")); break;
    case IssueIdentifiant::Refuse: InformationEcnAffInfosEleveResp(TexteEcnAffInfosEleveResp("EcnAffInfosEleveRespMotDePasseDejaExistant")); break;
    default: break;
    }
    Rafraichir();
    // un mot de passe caché avant la saisie le reste à l'écran
    if (issue == IssueIdentifiant::Enregistre && cache) panel->SetCaption(kMotDePasseCacheOnglet);
}

void TFicheAffichageInfosEleveResp::SaisirIdentifiant(uint32_t rang) {
    if (!Utilisable) return;
    if (!AllerAuxResponsables()) return InformationEcnAffInfosEleveResp(TexteEcnAffInfosEleveResp("EcnAffInfosEleveRespAucunResponsable"));
    TVyxPanel* panel = R[rang - 1].VyxPanelIdentifiant;
    std::string texte;
    LireLoginResponsable(rang, texte);
    // The proposed login is only a starting text: cancelling the input stores nothing.
    if (texte.empty()) texte = ProposerLoginResponsable();
    TypeToucheDeValidation touche = tvAucune;
    const vcl::TRect r = vcl::Rect(0, 0, panel->Width(), panel->Height());
    if (!SaisirDansRectangle(panel, TTypeDonnee::tdChaine, r, int(kLongueurLoginResponsable), true, true, false,
                             TesterToucheNavigation, touche, texte))
        return;
    if (!AllerAuxResponsables()) return;
    // A login that is too short or refused gives a message, and the refresh below then shows the
    // stored one again.
    switch (EnregistrerLoginSaisiResponsable(rang, texte)) {
    case IssueIdentifiant::TropCourt: RefusEcnAffInfosEleveResp("TvlProfesseurLoginTropPetit"); break;
    case IssueIdentifiant::Refuse: RefusEcnAffInfosEleveResp("TvlProfesseurLoginDejaExistant"); break;
    default: break;
    }
    Rafraichir();
}

void TFicheAffichageInfosEleveResp::SaisirNombre(TVyxPanel* panel) {
    if (!Utilisable) return;
    if (!AllerAuxResponsables()) return InformationEcnAffInfosEleveResp(TexteEcnAffInfosEleveResp("EcnAffInfosEleveRespAucunResponsable"));
    // The pointer to member picks one of the three counts once, and the same choice then serves
    // both the reading and the writing.
    int32_t Responsables::*champ = panel == VyxPanelNbACharge ? &Responsables::NbEnfantsACharge
                                   : panel == VyxPanelEnfantsDansSecondDegre ? &Responsables::NbEnfantsSecondDegre
                                                                             : &Responsables::NbEnfantsDansEts;
    const int32_t avant = ResponsablesCourant().*champ;
    TVyxPanel* suivant = panel == VyxPanelNbACharge ? VyxPanelEnfantsDansSecondDegre
                         : panel == VyxPanelEnfantsDansSecondDegre ? VyxPanelEnfantsDansEts
                                                                   : nullptr;
    std::string texte = std::to_string(avant);
    TypeToucheDeValidation touche = tvAucune;
    const vcl::TRect r = vcl::Rect(0, 0, panel->Width(), panel->Height());
    if (!SaisirDansRectangle(panel, TTypeDonnee::tdChaine, r, panel == VyxPanelNbACharge ? 4 : 21, true, true, false,
                             TesterToucheNavigation, touche, texte))
        return;
    int32_t v = 0;
    if (!LireEntier(texte, v)) {
        // un texte qui n'est pas un entier ne change rien
        QApplication::beep();
        // The two bytes are the French quotation marks in the Windows Western code page, not
        // UTF-8, and they surround the rejected text.
        AfficherMessage(true, "\xAB " + texte + " \xBB " + TexteEcnAffInfosEleveResp("EcnAffInfosEleveRespNombreIncorrect"), "", gmSimple, mbOK);
        return;
    }
    // An unchanged number writes nothing, but the input can still move on to the next count.
    if (v != avant)
        Enregistrer([&](Responsables& image) {
            image.*champ = v;
            return true;
        });
    Rafraichir();
    // Goes from the first count to the second, then to the third, and stops. The call is queued
    // for the same reason as in SaisirChamp: this input must end before another one opens.
    if (suivant && (touche == tvRetour || touche == tvTabulationAvant)) {
        QPointer<TVyxPanel> cible(suivant);
        QMetaObject::invokeMethod(
            this,
            [this, cible] {
                if (cible && ecranInfosEleveResp.FicheCourante() == this) SaisirNombre(cible);
            },
            Qt::QueuedConnection);
    }
}

void TFicheAffichageInfosEleveResp::SaisirPersonne(int numero) {
    if (!Utilisable || !AllerAuPremierEcnAffInfosEleveResp() || !UniteTelephones().Table()) return;
    TVyxPanel* panel = VyxPanelPersonne[numero - 1];
    // Taken while the cursor is on the pupil, as CreerTelephoneEleve needs the number after the
    // input.
    const uint32_t eleve = StockageNumeroRecordCourant(TE_EcnAffInfosEleveResp());
    std::string texte;
    if (ChercherTelephoneEleve(numero)) texte = TelephoneCourant().Nom.Texte();
    TypeToucheDeValidation touche = tvAucune;
    const vcl::TRect r = vcl::Rect(0, 0, panel->Width(), panel->Height());
    if (!SaisirDansRectangle(panel, TTypeDonnee::tdChaine, r, 45, true, false, false, TesterToucheEntree, touche, texte)) return;
    // ChercherTelephoneEleve receives only the contact's rank, so the pupils' cursor must be back
    // on the right pupil before the second search.
    if (!AllerAuPremierEcnAffInfosEleveResp()) return;
    // The contact is looked up again rather than remembered, and is created with empty numbers
    // when it is not there.
    if (ChercherTelephoneEleve(numero)) TelephoneModifierNom(texte);
    else CreerTelephoneEleve(eleve, numero, texte, "", "");
    Rafraichir();
}

void TFicheAffichageInfosEleveResp::QuitterTelephoneUrgence(QLineEdit* champ) {
    // isModified is true only for text typed by the user, since Qt resets it on setText; leaving a
    // field untouched therefore never creates a contact.
    if (MiseAJour || !champ->isModified() || !Utilisable || !AllerAuPremierEcnAffInfosEleveResp() || !UniteTelephones().Table()) return;
    // Cleared before the write, so that a second editingFinished, for instance when the focus
    // leaves after Enter, does not store the number again.
    champ->setModified(false);
    const int numero = champ->property("numero").toInt();
    const bool domicile = champ->objectName().startsWith("MaskPerso");
    const std::string tel = SansBlancsEcnAffInfosEleveResp(champ->text());
    const uint32_t eleve = StockageNumeroRecordCourant(TE_EcnAffInfosEleveResp());
    if (ChercherTelephoneEleve(numero)) {
        if (domicile) TelephoneModifierDomicile(tel);
        else TelephoneModifierBureau(tel);
    } else {
        // A contact can start from a number alone: its name and its other number are then empty.
        CreerTelephoneEleve(eleve, numero, "", domicile ? tel : "", domicile ? "" : tel);
    }
    Rafraichir();
}

void TFicheAffichageInfosEleveResp::QuitterTelephone(QLineEdit* champ) {
    if (MiseAJour || !Utilisable || !champ->isEnabled() || !AllerAuPremierEcnAffInfosEleveResp()) return;
    const uint32_t rang = uint32_t(Rang(champ));
    Bloc& b = R[rang - 1];
    const std::string tel = SansBlancsEcnAffInfosEleveResp(champ->text());
    Enregistrer([&](Responsables& image) {
        BlocResponsable& x = B(image, rang);
        ShortString<20>& cible = champ == b.MaskFixe ? x.TelFixe : champ == b.MaskPortable ? x.TelPortable : x.TelBureau;
        // Compared with the record as it is when the save opens, not with what the screen showed
        // earlier.
        bool changer = tel != cible.Texte();
        cible.Affecter(tel);
        if (champ == b.MaskPortable) {
            // The SMS authorisation follows the mobile number: 1 when there is one, 0 when it is
            // emptied. A difference on this point alone is enough to write the record.
            const uint8_t sms = tel.empty() ? 0 : 1;
            changer = changer || x.AutorisationSMS != sms;
            x.AutorisationSMS = sms;
        }
        if (changer && rang == 2) image.R[0].ResponsableUnique = 0;
        return changer;
    });
    Rafraichir();
}

void TFicheAffichageInfosEleveResp::CaseCliquee(QCheckBox* c) {
    // A click that only closes an input in progress does not change any record.
    if (MiseAJour || TerminerChampSaisieActif(false)) return;
    const uint32_t rang = uint32_t(Rang(c));
    const Bloc& b = R[rang - 1];
    // The box has already changed state when clicked is emitted, so this is the value to apply to
    // the whole selection.
    const bool coche = c->checkState() == Qt::Checked;
    LongSet references{};
    LongSetInitialiser(references);
    // Each reference combines the record number with the rank, so only the clicked guardian is
    // changed. Pupils without a record are passed over.
    for (uint32_t e : SelectionEcnAffInfosEleveResp().OrdreSelection())
        if (const auto eleve = LireEnregistrement<Eleve>(e); eleve && eleve->Responsables != 0)
            LongSetAjouter(CoderReferenceResponsable(eleve->Responsables, rang), references);
    if (c == b.CheckBoxDestinataire) ModifierDestinataireBulletinResponsablesDuTableau(references, coche);
    else if (c == b.CheckBoxDestCourrier) ModifierDestinataireCourrierResponsablesDuTableau(references, coche);
    else if (c == b.CheckBoxSMSResp) AutoriserSMSResponsablesDuTableau(references, coche);
    else if (c == b.CheckBoxEmail) AutoriserEmailResponsablesDuTableau(references, coche);
    else if (c == b.CBDEmailProf) ModifierAutEmailProfResponsablesDuTableau(references, coche);
    // The set is released only after the routine that reads it has returned.
    LongSetLiberer(references);
    // les cases relues montrent ce qui est enregistré : un destinataire gardé ou passé à l'autre
    Rafraichir();
}

void TFicheAffichageInfosEleveResp::ComboChange(QComboBox* combo) {
    if (MiseAJour || !Utilisable || !AllerAuPremierEcnAffInfosEleveResp()) return;
    const uint32_t rang = uint32_t(Rang(combo));
    Bloc& b = R[rang - 1];
    const bool avecFiche = AllerAuxResponsables();
    // Without a record only the civility may be chosen; saving it then creates the record.
    if (!avecFiche && combo != b.CBCivilite) return;
    // Read before the save, because the refresh that follows empties and refills the combo.
    const uint32_t v = NumeroDansComboEcnAffInfosEleveResp(combo);
    Enregistrer([&](Responsables& image) {
        BlocResponsable& x = B(image, rang);
        if (combo == b.CBCivilite) x.Civilite = v;
        else if (combo == b.CBSituation) x.Situation = v;
        else if (combo == b.CBCategorieSociale) x.CategorieSociale = v;
        else x.Pays = v;
        // Only the civility and the country clear the flag of the single guardian; the situation
        // and the social category leave it as it is.
        if (rang == 2 && (combo == b.CBCivilite || combo == b.CBPays)) image.R[0].ResponsableUnique = 0;
        return true;
    });
    Rafraichir();
}

void TFicheAffichageInfosEleveResp::BoutonClic(QPushButton* bouton) {
    if (TerminerChampSaisieActif(false) || !Utilisable || !AllerAuPremierEcnAffInfosEleveResp()) return;
    const uint32_t rang = uint32_t(Rang(bouton));
    Bloc& b = R[rang - 1];
    uint32_t choix = 0;
    bool ok = false;
    if (bouton == b.BtnCivilite && DialoguesEcrans.ChoisirCivilite) ok = DialoguesEcrans.ChoisirCivilite(bouton, choix);
    else if (bouton == b.BtnSituation) ok = DialoguesEcrans.ChoisirSituation(bouton, choix);
    else if (bouton == b.BtnCategorieSociale)
        ok = DialoguesEcrans.ChoisirCategorie(bouton, choix);
    else if (bouton == b.BtnNationalite && DialoguesEcrans.ChoisirPays) ok = DialoguesEcrans.ChoisirPays(bouton, choix);
    // The cursors are set again after the dialog. The country needs an existing record, while the
    // other three choices may create one.
    if (ok && AllerAuPremierEcnAffInfosEleveResp() && (AllerAuxResponsables() || bouton != b.BtnNationalite)) {
        Enregistrer([&](Responsables& image) {
            BlocResponsable& x = B(image, rang);
            if (bouton == b.BtnCivilite) x.Civilite = choix;
            else if (bouton == b.BtnSituation) x.Situation = choix;
            else if (bouton == b.BtnCategorieSociale) x.CategorieSociale = choix;
            else x.Pays = choix;
            if (rang == 2 && (bouton == b.BtnCivilite || bouton == b.BtnNationalite)) image.R[0].ResponsableUnique = 0;
            return true;
        });
    }
    // Also runs after a cancelled choice: the combos are refilled from the tables, so entries
    // changed while the dialog was open appear in them.
    Rafraichir();
}

// ---- Ancrage -------------------------------------------------------------------------------------------

void DisposerInfosEleveResp(QWidget* hote) { ecranInfosEleveResp.Afficher(hote); }

void RetirerInfosEleveResp() { ecranInfosEleveResp.Retirer(); }

void RafraichirInfosEleveResp() {
    // Without an anchored form this and the resize routine below do nothing, so callers need not
    // test for one.
    if (TFicheAffichageInfosEleveResp* f = ecranInfosEleveResp.FicheAffichee()) f->Rafraichir();
}

void RedimensionnerInfosEleveResp() {
    if (TFicheAffichageInfosEleveResp* f = ecranInfosEleveResp.FicheAffichee()) f->Disposer();
}

void FinaliserInfosEleveResp() {
    ecranInfosEleveResp.Abandonner();
}

} // namespace tvl
