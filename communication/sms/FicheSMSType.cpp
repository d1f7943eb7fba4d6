/*
 * Lists the SMS templates and edits the label, category and text of the one selected. Lignes holds
 * just record numbers, and the records are read again to paint a cell or load the editor;
 * SMSTypeEdite is the working copy of the template shown or being created. Selecting a row loads
 * its text, and SauverMemoSMS stores it when the editor loses the focus, before an edit or when
 * the page is hidden. The table's modifying calls act on its current record, so AllerASMSType has
 * to come just before them. Free functions at the end show the form as a page of the main window
 * and take it away.
 */
#include "communication/sms/FicheSMSType.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTextCursor>
#include <QVBoxLayout>
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "communication/mailmerge/ApercuSMS.h"
#include "communication/TitreBleu.h"
#include "controls/CorrectionOrthographique.h"
#include "controls/EtatFenetre.h"
#include "controls/LiensCoquille.h"
#include "controls/VclDessin.h"
#include "controls/VclDialogue.h"
#include "controls/VclListeTriee.h"
#include "controls/SaisieCelluleListe.h"
#include "dialogs/EntreesSelection.h"
#include "objectdb/Traduction.h"
#include "people/ConteneurPages.h"
#include "platform/vcl/Builder.h"
#include "platform/windows/CodePages.h"
#include "platform/windows/Collation.h"
#include "recordstore/FichierBasePourDonnees.h"
#include "tables/utilisateurs/ModeAcces.h"

namespace tvl {

namespace {

constexpr uint32_t kFormatSMSType = vcl::DT_SINGLELINE | vcl::DT_VCENTER | vcl::DT_NOPREFIX | vcl::DT_LEFT;
// The order counts: ChoisirCategorieSMSType turns the position chosen in this list, from 1 to 4,
// into the addressee and the kind of information.
constexpr const char* kClesCategoriesSMSType[4] = {"TvlSMSTypeResponsablesEleves", "TvlSMSTypeResponsablesDivers",
                                                   "TvlSMSTypeProfesseurs", "TvlSMSTypePersonnels"};

bool ConsultationSMSType() { return ModeAcces == kAccesConsultation; }

// The template of a record number made current, for the mutators that change the current one.
bool AllerASMSType(uint32_t numero) {
    if (numero == 0 || !UniteSMSTypes().Table()) return false;
    const std::optional<SMSType> r = LireEnregistrement<SMSType>(numero);
    // The move is made by identifier, so the number reached is compared with the one asked for.
    // Without that a modifying call could change another record. Number 0, no table or identifier
    // 0 gives false.
    return r && r->Ident != 0 && ChercherSMSTypeParIdent(r->Ident) && NumeroCourant(UniteSMSTypes()) == numero;
}

std::optional<SMSType> LireSMSType(uint32_t numero) {
    if (numero == 0 || !UniteSMSTypes().Table()) return std::nullopt;
    return LireEnregistrement<SMSType>(numero);
}

// The editor's text as a template holds it: 1252 bytes, each line break CR LF.
std::string TexteMemo(const QTextEdit* memo) {
    std::string t = win::FromQString(memo->toPlainText());
    std::string r;
    r.reserve(t.size());
    for (char c : t) {
        // The editor gives a lone line feed, so a line break counts for two bytes in the stored
        // length: "a", break, "b" is 4 bytes.
        if (c == '\n') r += "\r\n";
        else r += c;
    }
    return r;
}

// The way back from TexteMemo: the CR of a CR LF pair is dropped, while a CR standing alone is
// kept.
QString TexteAffiche(const std::string& texte) {
    std::string t;
    for (size_t i = 0; i < texte.size(); ++i) {
        if (texte[i] == '\r' && i + 1 < texte.size() && texte[i + 1] == '\n') continue;
        t += texte[i];
    }
    return win::ToQString(t);
}

void DessinerTexteSMSType(TVyxCustomList* liste, vcl::TRect& r, vcl::TColor fond, vcl::TColor encre, const std::string& t, bool gras) {
    DessinerTexteCelluleCouleurs(liste->Canvas(), r, fond, encre, gras, t, kFormatSMSType);
}

// The underlining of the mistakes, once per editor, while the base's setting asks for it.
void SuivreCorrecteurSMSType(QTextEdit* memo) {
    // The underlining already attached is looked for under the editor's document. This makes
    // repeated calls harmless, and the list's refill calls it again so that a setting switched on
    // later takes effect.
    if (CorrecteurPartage() && CorrectionPendantLaFrappe && !memo->document()->findChild<spell::TSoulignementFautes*>()) AttacherCorrecteur(memo);
}

TDessinColonne TitreSMSType(const char* cle) {
    // The key is kept as a pointer, so it must be a literal or live as long as the list. It is
    // translated at each painting.
    return [cle](TVyxCustomList* liste, int, int, vcl::TRect& r, TListVyxDrawState) {
        DessinerTexteSMSType(liste, r, liste->FixedColor(), vcl::clBlack, TraduireCle(cle), true);
    };
}

// The pointer falls back to null by itself if the form is destroyed elsewhere. The two flags are
// separate from it because the form outlives its hiding.
QPointer<TFicheSMSType> ficheSMSType;
bool pageSMSTypeActive = false;
bool pageSMSTypeMontree = false;

} // namespace

// Addressee 1 is split by the kind of information: 0 gives the guardians of pupils, anything else
// the guardians for other matters. A value outside 1 to 3 falls back to the pupils' key.
const char* CleCategorieSMSType(uint8_t destinataire, uint8_t genreInfo) {
    switch (destinataire) {
    case 1: return genreInfo != 0 ? "TvlSMSTypeResponsablesDivers" : "TvlSMSTypeResponsablesEleves";
    case 2: return "TvlSMSTypeProfesseurs";
    case 3: return "TvlSMSTypePersonnels";
    default: return "TvlSMSTypeEleves";
    }
}

// The merge field the insert button puts in the text. Its cases must stay in step with those of
// CleBoutonCategorieSMSType, or the button would announce one field and insert another.
const char* ChampCategorieSMSType(uint8_t destinataire, uint8_t genreInfo) {
    switch (destinataire) {
    case 1: return kChampsSMSType[genreInfo != 0 ? SmsResponsable : SmsEleve];
    case 2: return kChampsSMSType[SmsProfesseur];
    case 3: return kChampsSMSType[SmsPersonnel];
    default: return kChampsSMSType[SmsEleve];
    }
}

const char* CleBoutonCategorieSMSType(uint8_t destinataire, uint8_t genreInfo) {
    switch (destinataire) {
    case 1: return genreInfo != 0 ? "EcnAffSMSTypeNomResponsable" : "EcnAffSMSTypePrenomEleve";
    case 2: return "EcnAffSMSTypeNomProfesseur";
    case 3: return "EcnAffSMSTypeNomPersonnel";
    default: return "EcnAffSMSTypePrenomEleve";
    }
}

// Tells whether a template is offered for a recipient kind. Kind 5, the pupils, takes the
// templates addressed to their guardians: addressee 1 with information 0. The templates page uses
// kind 0, which falls in the default and accepts them all.
bool SMSTypeConvientAuGenre(uint8_t genre, uint8_t destinataire, uint8_t genreInfo) {
    switch (genre) {
    case 2: return destinataire == 2;
    case 5: return destinataire == 1 && genreInfo == 0;
    case 6: return destinataire == 1 && genreInfo == 1;
    case 8: return destinataire == 3;
    default: return true;
    }
}

TFicheSMSType::TFicheSMSType(uint8_t genre) : TForm(nullptr), GenreRessourceSMS(genre) {
    setObjectName("FicheSMSType");
    // Everything visible hangs under this one panel, so the page can move it into a host window
    // and back without touching the rest of the form.
    PanelSMSType = vcl::Child<QWidget>(this, "PanelSMSType");
    auto* v = new QVBoxLayout(PanelSMSType);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(2);
    PanelTitreModele = vcl::Child<QWidget>(PanelSMSType, "PanelTitreModele");
    PanelTitreModele->setFixedHeight(24);
    v->addWidget(PanelTitreModele);
    auto* t = new QHBoxLayout(PanelTitreModele);
    t->setContentsMargins(0, 0, 0, 0);
    t->setSpacing(0);
    LabelTitre = vcl::Child<QLabel>(PanelTitreModele, "LabelTitre");
    PeindreTitreBleu(LabelTitre);
    t->addWidget(LabelTitre, 1);
    PanelBoutons = vcl::Child<QWidget>(PanelTitreModele, "PanelBoutons");
    PanelBoutons->setFixedWidth(52);
    t->addWidget(PanelBoutons);

    PanelListeModeleSMSType = vcl::Child<QWidget>(PanelSMSType, "PanelListeModeleSMSType");
    v->addWidget(PanelListeModeleSMSType, 1);
    auto* h = new QHBoxLayout(PanelListeModeleSMSType);
    h->setContentsMargins(0, 0, 0, 0);
    h->setSpacing(4);
    ListeSMSType = vcl::Child<TVyxSortedStringList>(PanelListeModeleSMSType, "ListeSMSType");
    ListeSMSType->setFixedWidth(241);
    // on the left even while no template is shown beside it
    h->addWidget(ListeSMSType, 0, Qt::AlignLeft);
    PanelModele = vcl::Child<QWidget>(PanelListeModeleSMSType, "PanelModele");
    h->addWidget(PanelModele, 1);
    auto* m = new QVBoxLayout(PanelModele);
    m->setContentsMargins(0, 0, 0, 0);
    PanelTitreMiseEnPage = vcl::Child<QLabel>(PanelModele, "PanelTitreMiseEnPage");
    PanelTitreMiseEnPage->setFixedHeight(20);
    m->addWidget(PanelTitreMiseEnPage);
    QWidget* menu = vcl::Child<QWidget>(PanelModele, "PanelMenuCourrier");
    auto* mh = new QHBoxLayout(menu);
    mh->setContentsMargins(2, 2, 2, 2);
    BtnAjouterPrenom = vcl::Child<QPushButton>(menu, "BtnAjouterPrenom");
    mh->addWidget(BtnAjouterPrenom);
    LabelLimitation = vcl::Child<QLabel>(menu, "LabelLimitation");
    LabelLimitation->setText(win::ToQString(TraduireCle("EcnAffSMSTypeLimitation")));
    mh->addWidget(LabelLimitation, 1);
    m->addWidget(menu);
    MemoTexte = vcl::Child<QTextEdit>(PanelModele, "MemoTexte");
    // Plain text only, because a template stores bytes without formatting; pasted styles are
    // dropped.
    MemoTexte->setAcceptRichText(false);
    MemoTexte->setTabChangesFocus(true);
    m->addWidget(MemoTexte, 1);

    // FormCreate
    MemoTexte->clear();
    SuivreCorrecteurSMSType(MemoTexte);
    // Hidden until AfficherSMSTypeCourant has a template to show.
    PanelModele->hide();

    auto* l = ListeSMSType;
    l->SetNombreTris(0);
    l->Liste->SetScrollBars(TScrollStyle::ssVertical);
    l->Liste->SetDefaultRowHeight(19);
    const auto creation = [this](TVyxCustomList* liste, int, int, vcl::TRect& r, TListVyxDrawState) {
        auto& c = liste->Canvas();
        c.Brush.Color = vcl::clWhite;
        c.FillRect(r);
        // the label being typed, while a row is created
        if (liste->EtatSaisie & esCreation) {
            c.Font.SetColor(vcl::clBlack);
            c.Font.SetStyle(0);
            DessinerTexteCellule(c, r, 2, 0, SMSTypeEdite.Libelle.Texte(), kFormatSMSType);
            return;
        }
        c.Font.SetColor(vcl::clNavy);
        c.Font.SetStyle(vcl::fsBold);
        c.Font.SetSize(GrandesPolices ? 8 : 7);
        DessinerTexteCellule(c, r, 2, 0, TraduireCle("TvlConstNouveau"), kFormatSMSType);
    };
    const auto vide = [](TVyxCustomList* liste, int, int, vcl::TRect& r, TListVyxDrawState) {
        DessinerTexteSMSType(liste, r, vcl::clWhite, vcl::clBlack, "", false);
    };
    const auto cellule = [this](int colonne) {
        return [this, colonne](TVyxCustomList* liste, int, int row, vcl::TRect& r, TListVyxDrawState etat) {
            const LigneListeSMSType* li = LigneDe(row);
            // The record is read at each painting instead of being cached, so a change shows on
            // repaint. A row whose record is gone is drawn blank.
            const std::optional<SMSType> s = li ? LireSMSType(li->Numero) : std::nullopt;
            std::string texte;
            if (s) texte = colonne == 1 ? s->Libelle.Texte() : TraduireCle(CleCategorieSMSType(s->Destinataire, s->GenreInfo));
            const bool choisie = etat & gdSelected;
            DessinerTexteSMSType(liste, r, choisie ? vcl::clHighlight : vcl::clWhite, choisie ? vcl::clHighlightText : vcl::clBlack, texte, false);
        };
    };
    l->AjouterColonne("LibelleSMSType", 120, TitreSMSType("EcnAffSMSTypeLibelle"), creation, cellule(1),
                      [this](TVyxCustomList* li, int c, int r, TypeToucheDeValidation& k, bool& s) { SaisirLibelleSMSType(li, c, r, k, s); }, "");
    l->AjouterColonne("CategorieSMSType", 115, TitreSMSType("EcnAffSMSTypeCategorie"), vide, cellule(2),
                      [this](TVyxCustomList* li, int c, int r, TypeToucheDeValidation& k, bool& s) { ChoisirCategorieSMSType(li, c, r, k, s); }, "");
    l->Liste->SetFixedCols(0);
    const bool consultation = ConsultationSMSType();
    // Outside consultation there is one more fixed row, for the creation of a template; LigneDe
    // relies on the fixed count to skip it.
    l->Liste->SetRowCount(consultation ? 2 : 3);
    l->Liste->SetFixedRows(consultation ? 1 : 2);
    Options();
    const auto aller = [this](vcl::TObject*, TListCoord c) {
        // A move to a row without template is refused and leaves the current row where it was.
        if (!LigneDe(c.Y)) return false;
        ligneCourante_ = c.Y;
        return true;
    };
    l->SurAccederAuPremier = aller;
    l->SurAvancer = aller;
    // A stack rather than a single value, so that a save made inside another gives back the right
    // row at each level. Restoring with nothing saved does nothing.
    l->SurSauverPointeurs = [this](vcl::TObject*) { pointeurs_.push_back(ligneCourante_); };
    l->SurRestaurerPointeurs = [this](vcl::TObject*) {
        if (pointeurs_.empty()) return;
        ligneCourante_ = pointeurs_.back();
        pointeurs_.pop_back();
    };
    l->SurSelection = [this](vcl::TObject*) { AfficherSMSTypeCourant(); };
    l->SurAccederInfoFantome = [this](vcl::TObject*, int, int row) {
        const LigneListeSMSType* li = LigneDe(row);
        const std::optional<SMSType> s = li ? LireSMSType(li->Numero) : std::nullopt;
        return s ? s->Libelle.Texte() : std::string();
    };
    l->SurRequeteModification = [this](vcl::TObject*, TListCoord c) { return !ConsultationSMSType() && LigneDe(c.Y) != nullptr; };
    l->SurRequeteSuppression = [this](vcl::TObject*, TListCoord) {
        // Exactly one row must be selected and its template loaded, since BtnSupprimerClick
        // deletes the one in SMSTypeCourantNumero.
        return !ConsultationSMSType() && ListeSMSType->NombreLignesSelectionnees() == 1 && SMSTypeCourantNumero != 0;
    };
    l->SurSuppression = [this](vcl::TObject*) { BtnSupprimerClick(); };
    QObject::connect(BtnAjouterPrenom, &QPushButton::clicked, this, [this] { BtnAjouterPrenomClick(); });
}

void TFicheSMSType::Options() {
    if (ConsultationSMSType()) return ListeSMSType->Liste->SetVyxOptions(0);
    ListeSMSType->Liste->SetVyxOptions(AvecCreation | AvecSuppression | AvecModification);
}

const LigneListeSMSType* TFicheSMSType::LigneDe(int row) const {
    // Takes a grid row, title and creation rows included: with 2 fixed rows, grid row 4 is
    // Lignes[2]. A fixed row gives a negative position, hence null.
    const int i = row - ListeSMSType->Liste->FixedRows();
    return i >= 0 && size_t(i) < Lignes.size() ? &Lignes[size_t(i)] : nullptr;
}

// Gives the list's own row number, which starts at 1 and leaves out the fixed rows: Lignes[2]
// gives 3, where LigneDe would expect grid row 4. 0 means not found.
int TFicheSMSType::RangeeDe(uint32_t numero) const {
    for (size_t i = 0; i < Lignes.size(); ++i)
        if (Lignes[i].Numero == numero) return int(i) + 1;
    return 0;
}

void TFicheSMSType::Refuser() {
    QApplication::beep();
    AfficherMessage(true, TraduireCle("EcnAffModeleCourrierDejaDansListe"), "", gmSimple, mbOK);
}

void TFicheSMSType::RemplirListeSMSType() {
    SuivreCorrecteurSMSType(MemoTexte);
    BtnAjouterPrenom->setText(win::ToQString(TraduireCle(CleBoutonCategorieSMSType(SMSTypeEdite.Destinataire, SMSTypeEdite.GenreInfo))));
    BtnAjouterPrenom->setVisible(true);
    // The selected template is noted by record number before the rows are rebuilt, because its
    // position may change with the sort or the filter.
    const int premiere = ListeSMSType->NombreLignesSelectionnees() > 0 ? ListeSMSType->LigneSelectionnee(1) : 0;
    const LigneListeSMSType* choisie = premiere > 0 && size_t(premiere) <= Lignes.size() ? &Lignes[size_t(premiere - 1)] : nullptr;
    SMSTypeCourantNumero = choisie ? choisie->Numero : 0;

    struct Parcours {
        TFicheSMSType* Fiche;
        std::vector<std::pair<uint32_t, SMSType>> Trouves;
    } parcours{this, {}};
    if (UniteSMSTypes().Table())
        SMSTypesParcourir(
            [](void* d) {
                auto& p = *static_cast<Parcours*>(d);
                const SMSType& s = SMSTypeCourant();
                if (SMSTypeConvientAuGenre(p.Fiche->GenreRessourceSMS, s.Destinataire, s.GenreInfo))
                    p.Trouves.emplace_back(NumeroCourant(UniteSMSTypes()), s);
                return false;
            },
            &parcours);
    // addressee kind, then label in the house's collation: the templates table's own order
    std::stable_sort(parcours.Trouves.begin(), parcours.Trouves.end(), [](const auto& a, const auto& b) {
        if (a.second.Destinataire != b.second.Destinataire) return a.second.Destinataire < b.second.Destinataire;
        return win::CompareIgnoreCase1252(a.second.Libelle.Texte(), b.second.Libelle.Texte()) < 0;
    });
    Lignes.clear();
    // The copies served the filter and the sort; the rows keep the number alone.
    for (const auto& [numero, s] : parcours.Trouves) Lignes.push_back({numero});
    ListeSMSType->DefinirNombreLignes(int(Lignes.size()), 2, 0);
    LabelTitre->setText(win::ToQString(" " + TraduireCle("EcnAffSMSTypeEditionDesSMSType") + " (" + std::to_string(Lignes.size()) + ")"));
    ListeSMSType->ViderSelection();
    // Found again by number at its new place. A template deleted or filtered out gives 0, and the
    // list stays without selection.
    if (const int r = RangeeDe(SMSTypeCourantNumero); r > 0) {
        ListeSMSType->SelectionnerLigne(r);
        ListeSMSType->MontrerSelection();
    }
    ListeSMSType->Invalidate();
    // Called even when nothing is selected, so that the editor is emptied and hidden in that case.
    AfficherSMSTypeCourant();
}

// Loads the editor from the selected row. The pending text must be stored first, since the lines
// after it clear the editor and the working copy the storing depends on.
void TFicheSMSType::AfficherSMSTypeCourant() {
    // a text typed and not yet stored goes with the template it was typed for
    if (SauverEnChangeant) SauverMemoSMS();
    SMSTypeCourantNumero = 0;
    MemoTexte->clear();
    SMSTypeEdite = SMSType{};
    const int premiere = ListeSMSType->NombreLignesSelectionnees() > 0 ? ListeSMSType->LigneSelectionnee(1) : 0;
    const LigneListeSMSType* choisie = premiere > 0 && size_t(premiere) <= Lignes.size() ? &Lignes[size_t(premiere - 1)] : nullptr;
    const std::optional<SMSType> s = choisie ? LireSMSType(choisie->Numero) : std::nullopt;
    if (s) {
        SMSTypeCourantNumero = choisie->Numero;
        Options();
        SMSTypeEdite = *s;
        MemoTexte->setPlainText(TexteAffiche(s->Texte.Texte()));
        MemoTexte->setReadOnly(ConsultationSMSType());
    }
    // No row selected, or a record that cannot be read, hides the editor.
    PanelModele->setVisible(s.has_value());
    PanelTitreMiseEnPage->setText(win::ToQString(TraduireCle("EcnAffSMSTypeEditionDuSMS") + " " + SMSTypeEdite.Libelle.Texte()));
    BtnAjouterPrenom->setText(win::ToQString(TraduireCle(CleBoutonCategorieSMSType(SMSTypeEdite.Destinataire, SMSTypeEdite.GenreInfo))));
    BtnAjouterPrenom->setVisible(true);
    BtnAjouterPrenom->setEnabled(!ConsultationSMSType());
}

// Enters a label of at most 20 characters. For an existing template the change is written at once;
// for a new one it waits in SMSTypeEdite, and ChoisirCategorieSMSType creates the record when the
// category is known.
void TFicheSMSType::SaisirLibelleSMSType(TVyxCustomList* liste, int col, int row, TypeToucheDeValidation& touche, bool& continuer) {
    continuer = false;
    if (ConsultationSMSType()) return;
    // Stored now because SMSTypeEdite is replaced just below, and SauverMemoSMS would then no
    // longer recognise the template the text belongs to.
    SauverMemoSMS();
    const bool creation = liste->EtatSaisie & esCreation;
    const LigneListeSMSType* li = creation ? nullptr : LigneDe(row);
    if (creation) {
        SMSTypeEdite = SMSType{};
    } else {
        const std::optional<SMSType> s = li ? LireSMSType(li->Numero) : std::nullopt;
        if (!s) return;
        SMSTypeEdite = *s;
    }
    const uint32_t numero = li ? li->Numero : 0;
    std::string texte = SMSTypeEdite.Libelle.Texte();
    if (!SaisirDansCelluleListe(*liste, TTypeDonnee::tdChaine, col, row, 20, !creation, false, nullptr, touche, texte)) return;
    if (FinSaisie & fsAbandonnee) return;
    texte = texte.substr(0, 20);
    // An empty label ends the entry and leaves the template as it was.
    if (texte.empty()) return;
    if (creation) {
        SMSTypeEdite.Libelle.Affecter(texte);
        FichierBaseDonnees.MarquerBaseModifiee();
    } else if (texte != SMSTypeEdite.Libelle.Texte()) {
        if (!AllerASMSType(numero) || !ModifierLibelleSMSType(texte)) {
            Refuser();
            // The table refused the label: the refill shows the stored one again.
            RemplirListeSMSType();
            return;
        }
        SMSTypeEdite.Libelle.Affecter(texte);
        FichierBaseDonnees.MarquerBaseModifiee();
        RemplirListeSMSType();
    }
    // The entry goes on unless the user gave it up or left the cell, which on creation leads
    // towards the category.
    continuer = !(FinSaisie & (fsAbandonnee | fsSortie));
}

void TFicheSMSType::ChoisirCategorieSMSType(TVyxCustomList* liste, int, int row, TypeToucheDeValidation&, bool& continuer) {
    continuer = false;
    if (ConsultationSMSType()) return;
    const bool creation = liste->EtatSaisie & esCreation;
    // Left out on creation, when SMSTypeEdite holds the new label and not the template whose text
    // is in the editor.
    if (!creation) SauverMemoSMS();
    uint32_t numero = 0;
    if (!creation) {
        const LigneListeSMSType* li = LigneDe(row);
        if (!li || !AllerASMSType(li->Numero)) return;
        numero = li->Numero;
    } else if (SMSTypeEdite.Libelle.Texte().empty()) {
        // A template cannot be created before its label has been entered.
        return;
    }
    uint8_t destinataire = 1, genreInfo = 0;
    // When the form serves a single recipient kind, the category follows from it and no question
    // is asked. The pairs match what SMSTypeConvientAuGenre accepts, so the template stays in the
    // filtered list.
    switch (GenreRessourceSMS) {
    case 5: destinataire = 1, genreInfo = 0; break;
    case 2: destinataire = 2, genreInfo = 1; break;
    case 6: destinataire = 1, genreInfo = 1; break;
    case 8: destinataire = 3, genreInfo = 1; break;
    default: {
        std::vector<std::string> categories;
        for (const char* cle : kClesCategoriesSMSType) categories.push_back(TraduireCle(cle));
        if (!SelectionnerTexte(ListeSMSType, TraduireCle("EcnAffModeleCourrierCategorie"), categories)) return;
        const std::vector<int> choisies = LignesChoisies();
        if (choisies.empty() || choisies.front() < 1 || choisies.front() > 4) return;
        const int r = choisies.front();
        // Choice 1 gives addressee 1 with information 0, choice 2 addressee 1 with 1, choice 3
        // addressee 2 with 1, and choice 4 addressee 3 with 1.
        if (r > 2) destinataire = uint8_t(r - 1), genreInfo = 1;
        else destinataire = 1, genreInfo = uint8_t(r - 1);
    }
    }
    bool ok;
    if (creation) {
        ok = CreerSMSType(SMSTypeEdite.Libelle.Texte(), destinataire, genreInfo, "");
        // Creation leaves the new record current, which is how its number is learnt for the
        // selection below.
        if (ok) numero = NumeroCourant(UniteSMSTypes());
    } else {
        ok = AllerASMSType(numero) && ModifierDestinataireSMSType(destinataire);
        // Made current again between the two changes, since each acts on the current record and
        // the first may have moved it.
        if (ok) ok = AllerASMSType(numero) && ModifierGenreInfoSMSType(genreInfo);
    }
    if (!ok) Refuser();
    else FichierBaseDonnees.MarquerBaseModifiee();
    // the new or changed template selected again, without storing the text of the one shown before
    SMSTypeCourantNumero = 0;
    // Emptied before the refill, which would otherwise take the number of the old selection back
    // into SMSTypeCourantNumero.
    ListeSMSType->ViderSelection();
    RemplirListeSMSType();
    if (const int r = numero ? RangeeDe(numero) : 0; r > 0) {
        ListeSMSType->SelectionnerLigne(r);
        ListeSMSType->MontrerSelection();
        ListeSMSType->Invalidate();
    }
    AfficherSMSTypeCourant();
}

void TFicheSMSType::BtnSupprimerClick() {
    if (ConsultationSMSType() || ListeSMSType->NombreLignesSelectionnees() != 1) return;
    const uint32_t numero = SMSTypeCourantNumero;
    const std::optional<SMSType> s = LireSMSType(numero);
    if (!s || !AllerASMSType(numero)) return;
    std::string question;
    // Both checks look at the current record, hence the move just before. A template used in an
    // absence or lateness reason can still be deleted, but the question says so first.
    if (SMSTypeUtiliseDansMotifsAbsence() || SMSTypeUtiliseDansMotifsRetard())
        question = TraduireCle("EcnAffInfosEleveRespSMSTypeUtiliseDansMotif") + "\r\n";
    question += TraduireCle("EcnAffInfosEleveRespSupprimerSMSType") + " \"" + s->Libelle.Texte() + "\" ?";
    if (AfficherMessage(true, question, "", gmConfirmation, mbOui | mbNon) != vcl::mrYes) return;
    // Moved to again because the question box ran in between and the current record may have
    // changed.
    if (AllerASMSType(numero)) SupprimerSMSType();
    const std::optional<SMSType> reste = LireSMSType(numero);
    // The record is read back to learn whether it went: no record, or another identifier under the
    // same number, means the deletion took place. Only then is the base marked as changed.
    if (!reste || reste->Ident != s->Ident) FichierBaseDonnees.MarquerBaseModifiee();
    ListeSMSType->ViderSelection();
    // Put to 0 so that the display below does not try to store the editor's text for the deleted
    // template.
    SMSTypeCourantNumero = 0;
    AfficherSMSTypeCourant();
    RemplirListeSMSType();
}

// Stores the editor's text in the template it was loaded from. It is called from many places and
// does nothing without a table, in consultation or when no template is loaded.
void TFicheSMSType::SauverMemoSMS() {
    if (!UniteSMSTypes().Table() || ConsultationSMSType()) return;
    const std::optional<SMSType> s = LireSMSType(SMSTypeCourantNumero);
    // SMSTypeCourantNumero may already name the newly selected template while the editor still
    // shows the previous one. Comparing identifiers keeps the old text from being written into the
    // new template.
    if (!s || s->Ident != SMSTypeEdite.Ident) return;
    std::string texte = TexteMemo(MemoTexte);
    if (int(texte.size()) > kLongueurMaxSMS) {
        // only one SMS goes: the user is told what is kept
        AfficherMessage(true, TraduireCle("EcnApercuSMSLimitesA160Caracteres"), "", gmSimple, mbOK);
        texte.resize(size_t(kLongueurMaxSMS));
        // The cut may fall between the CR and the LF of a line break; the CR left alone is
        // removed, and one byte less is kept.
        if (texte.back() == '\r') texte.pop_back();
        MemoTexte->setPlainText(TexteAffiche(texte));
    }
    SMSTypeEdite.Texte.Affecter(texte);
    // An unchanged text writes nothing, so leaving the editor without typing does not mark the
    // base as changed.
    if (texte == s->Texte.Texte() || !AllerASMSType(SMSTypeCourantNumero)) return;
    if (ModifierTexteSMSType(texte)) FichierBaseDonnees.MarquerBaseModifiee();
}

void TFicheSMSType::BtnAjouterPrenomClick() {
    if (ConsultationSMSType() || !PanelModele->isVisible()) return;
    // The field goes between the 1252 guillemets, then is converted for the editor.
    const std::string champ = std::string("\xAB") + ChampCategorieSMSType(SMSTypeEdite.Destinataire, SMSTypeEdite.GenreInfo) + "\xBB";
    // Inserted at the cursor, in place of any selected text. The focus then goes back to the
    // editor, so typing goes on and leaving it stores the text.
    MemoTexte->textCursor().insertText(win::ToQString(champ));
    MemoTexte->setFocus();
}

// Builds the form afresh at each showing: hiding keeps the previous one, which is destroyed here.
// A call while the page is already shown does nothing.
void AfficherPageSMSType(QWidget* hote, int32_t) {
    if (pageSMSTypeMontree) return;
    if (ficheSMSType) {
        DesinscrireFicheOuverte(ficheSMSType.data());
        delete ficheSMSType.data();
    }
    pageSMSTypeMontree = true;
    // Kind 0 lists the templates of every category and makes ChoisirCategorieSMSType ask for one.
    ficheSMSType = new TFicheSMSType(0);
    TFicheSMSType* f = ficheSMSType.data();
    f->PanelSMSType->setVisible(true);
    pageSMSTypeActive = true;
    PoserDansHote(f->PanelSMSType, hote);
    f->RemplirListeSMSType();
    // the text is stored when the editor loses the focus
    QObject::connect(qApp, &QApplication::focusChanged, f, [f](QWidget* ancien, QWidget*) {
        if (ancien == f->MemoTexte && pageSMSTypeActive) f->SauverMemoSMS();
    });
}

void MasquerPageSMSType() {
    if (!pageSMSTypeMontree) return;
    TFicheSMSType* f = ficheSMSType.data();
    // Stored before the rows are cleared and the panel hidden, while the template and its text are
    // still in place.
    if (f && pageSMSTypeActive) f->SauverMemoSMS();
    pageSMSTypeActive = false;
    if (f) {
        f->Lignes.clear();
        f->PanelSMSType->hide();
        // The panel goes back under its form, so it does not disappear with the host and is
        // destroyed along with the form.
        f->PanelSMSType->setParent(f);
        InscrireFicheOuverte(static_cast<QWidget*>(f), nullptr);
    }
    pageSMSTypeMontree = false;
}

void RemplirListeSMSType() {
    if (TFicheSMSType* f = FicheSMSTypeAffichee()) f->RemplirListeSMSType();
}

// Null while the page is hidden, even though the form may still exist; RemplirListeSMSType relies
// on this to leave a hidden page alone.
TFicheSMSType* FicheSMSTypeAffichee() { return pageSMSTypeMontree ? ficheSMSType.data() : nullptr; }
bool PageSMSTypeActive() { return pageSMSTypeActive; }

void InitialiserFicheSMSType() {}

void FinaliserFicheSMSType() {
    // Hidden first, so that a text still in the editor is stored before the form is destroyed.
    MasquerPageSMSType();
    if (ficheSMSType) {
        DesinscrireFicheOuverte(ficheSMSType.data());
        delete ficheSMSType.data();
    }
    ficheSMSType = nullptr;
    pageSMSTypeActive = pageSMSTypeMontree = false;
}

} // namespace tvl
