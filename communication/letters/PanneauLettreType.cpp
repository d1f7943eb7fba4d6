/*
 * Shows and edits the body of one letter template at a time, switching between a rich text editor
 * and a panel for a missing file. ChargerLettreType reads the record and its file into Etat;
 * QuitterLettreType saves if asked and empties Etat, and must come before another template is
 * loaded. A fingerprint of the file, taken at load and after each save, lets EnregistrerCorps
 * notice that it was changed elsewhere. The document functions at the top remove the fields and
 * blocks that a new category no longer offers, and the last methods insert fields and edit blocks.
 */
#include "communication/letters/PanneauLettreType.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QDate>
#include <QDateTime>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QTextCursor>
#include <QTextDocument>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <array>
#include <string_view>

#include "communication/letters/CadreTexteRiche.h"
#include "communication/letters/DialogueBlocCourrier.h"
#include "communication/letters/DocumentCourrier.h"
#include "communication/letters/DossiersCourrier.h"
#include "communication/letters/FichiersCourrier.h"
#include "communication/letters/FormatAdresses.h"
#include "controls/AdministrationPourEcrans.h"
#include "controls/CorrectionOrthographique.h"
#include "controls/VclDialogue.h"
#include "controls/VclSaisie.h"
#include "foundation/DateHeure.h"
#include "objectdb/Traduction.h"
#include "platform/rtf/Rtf.h"
#include "platform/windows/CodePages.h"
#include "tables/UniteTable.h"
#include "tables/communication/TvlLettreType.h"

namespace tvl {

namespace {

QString TPanneau(const char* cle) { return win::ToQString(TraduireCle(cle)); }


// The view reads the string's bytes without copying them, zeros included, since the length is
// given.
QByteArray Empreinte(const std::string& octets) {
    return QCryptographicHash::hash(QByteArrayView(octets.data(), qsizetype(octets.size())), QCryptographicHash::Sha256);
}

// What the file holds now; empty when it cannot be read.
QByteArray EmpreinteFichier(const std::string& nom) {
    std::string octets;
    const std::string chemin = CheminFichierCourrier(nom, false);
    if (chemin.empty() || !LireFichierEntier(chemin, octets)) return {};
    return Empreinte(octets);
}

// Jeton(u"Nom") gives "«Nom»", the form in which a field stands in the letter's text.
QString Jeton(const char16_t* nom) { return QStringLiteral("\u00AB") + QString::fromUtf16(nom) + QStringLiteral("\u00BB"); }

// Every literal occurrence removed, searched again from the start after each one. avecBlancAvant:
// the blank just before goes too (a first name after the name).
void SupprimerJeton(QTextDocument& d, const QString& jeton, bool avecBlancAvant = false) {
    // Each pass deletes the occurrence it found, so the loop ends. Searching again from 0 avoids
    // keeping positions that the deletion has shifted.
    for (QTextCursor c = d.find(jeton, 0, QTextDocument::FindCaseSensitively); !c.isNull();
         c = d.find(jeton, 0, QTextDocument::FindCaseSensitively)) {
        const int debut = c.selectionStart();
        // At most one blank goes, and debut > 0 prevents a read before the start of the document.
        if (avecBlancAvant && debut > 0 && (d.characterAt(debut - 1) == ' ' || d.characterAt(debut - 1) == '\t')) {
            const int fin = c.selectionEnd();
            c.setPosition(debut - 1);
            c.setPosition(fin, QTextCursor::KeepAnchor);
        }
        c.removeSelectedText();
    }
}

// Every block of that kind removed with its markers, and the paragraph break right after it when
// there is one; a block without its closing marker is left as it is.
void SupprimerSections(QTextDocument& d, int genre) {
    const MarqueursBloc m = MarqueursDuBloc(genre);
    // depuis moves forward only past an opening marker without a closing one; otherwise the same
    // marker would be found again without end.
    int depuis = 0;
    for (;;) {
        QTextCursor o = d.find(m.Ouverture, depuis, QTextDocument::FindCaseSensitively);
        if (o.isNull()) return;
        // The closing marker is sought after the opening one, so a stray closing marker earlier in
        // the text is not paired with it.
        const QTextCursor f = d.find(m.Fermeture, o.selectionEnd(), QTextDocument::FindCaseSensitively);
        if (f.isNull()) {
            depuis = o.selectionEnd();
            continue;
        }
        int fin = f.selectionEnd();
        // characterCount includes the final paragraph mark, which a cursor cannot pass. With a
        // count of 20, a block that ends at 19 stops there, while one that ends at 12 may take the
        // break at 12 with it.
        if (fin < d.characterCount() - 1 && d.characterAt(fin) == QChar::ParagraphSeparator) ++fin;
        QTextCursor c(&d);
        c.setPosition(o.selectionStart());
        c.setPosition(fin, QTextCursor::KeepAnchor);
        c.removeSelectedText();
        // The removal has shifted everything behind it, so the search starts over.
        depuis = 0;
    }
}

bool Parmi(uint8_t c, std::initializer_list<uint8_t> l) { return std::find(l.begin(), l.end(), c) != l.end(); }

// The punishment kinds: the category that holds each alone, its fields and its block kind.
struct GenrePunition {
    uint8_t Categorie;
    std::array<const char16_t*, 2> Champs;
    int Bloc;
};
constexpr GenrePunition kPunitions[] = {
    {4, {u"Nb Retenues", u"TotalHRetenue"}, BlocRetenues},
    {5, {u"Nb Exclusions", u"Exclusions"}, BlocExclusions},
    {6, {u"TIG", nullptr}, BlocTravauxInteretGeneral},
    {3, {u"Devoir supp.", nullptr}, BlocDevoirsSupplementaires},
    {7, {u"Punition", nullptr}, BlocAutresPunitions},
};

} // namespace

// Removes from the document what the new category does not offer. It works on the text alone: the
// header's category and the modified mark are left to the caller.
void SupprimerRubriquesHorsCategorieDocument(QTextDocument& d, uint8_t ancienne, uint8_t nouvelle) {
    if (ancienne == nouvelle) return;
    // These changes go from a part to the whole: 1 or 2 to 0, 3 to 7 to 8, 15 or 16 to 14. The new
    // category offers what the old one did. Without this return, 1 to 0 would still reach the
    // punishment pass, which looks only at the new category.
    if ((Parmi(ancienne, {1, 2}) && nouvelle == 0) || (ancienne >= 3 && ancienne <= 7 && nouvelle == 8) ||
        (Parmi(ancienne, {15, 16}) && nouvelle == 14))
        return;
    // A kind of field goes when the old category has it and the new one does not.
    const auto absences = {uint8_t(0), uint8_t(1), uint8_t(14), uint8_t(15)};
    // From 0 to 2, the old category is in the list and the new one is not, so the absence fields
    // and blocks go. The late arrivals stay, because 0 and 2 are both in the next list.
    if (Parmi(ancienne, absences) && !Parmi(nouvelle, absences)) {
        for (const char16_t* n : {u"N Abs.", u"\u00BDj Abs.", u"Absences"}) SupprimerJeton(d, Jeton(n));
        SupprimerSections(d, BlocAbsences);
    }
    const auto retards = {uint8_t(0), uint8_t(2), uint8_t(14), uint8_t(16)};
    if (Parmi(ancienne, retards) && !Parmi(nouvelle, retards)) {
        SupprimerJeton(d, Jeton(u"Retards"));
        SupprimerSections(d, BlocRetards);
    }
    const auto repas = {uint8_t(0), uint8_t(19)};
    // Meals have fields but no block of their own, so there is no section to remove.
    if (Parmi(ancienne, repas) && !Parmi(nouvelle, repas))
        for (const char16_t* n : {u"N Abs. repas", u"Absences repas"}) SupprimerJeton(d, Jeton(n));
    // Punishments: the summary (8) holds every kind, each other category its own; the new one keeps its kind.
    if (nouvelle != 8)
        for (const GenrePunition& p : kPunitions) {
            if (p.Categorie == nouvelle) continue;
            for (const char16_t* n : p.Champs)
                if (n) SupprimerJeton(d, Jeton(n));
            SupprimerSections(d, p.Bloc);
        }
    if (ancienne == 9 && nouvelle != 9) {
        SupprimerJeton(d, Jeton(u"Sanction"));
        SupprimerSections(d, BlocSanctions);
    }
    if ((ancienne <= 10 || ancienne == 19) && nouvelle == 12) {
        // The name goes before the first name: "«Nom» «Prénom»" first becomes " «Prénom»", then
        // the blank at 0 goes with the token that starts at 1, and no stray space is left.
        SupprimerJeton(d, Jeton(u"Nom"));
        SupprimerJeton(d, Jeton(u"Pr\u00E9nom"), true);
        for (const char16_t* n : {u"Classe", u"DateNais.", u"LieuNais.", u"R\u00E9gime"}) SupprimerJeton(d, Jeton(n));
    }
}

struct TPanneauLettreType::Etat {
    TCadreTexteRiche* Cadre = nullptr;
    QWidget* PanelFichierAbsent = nullptr;
    std::vector<QLabel*> Textes;
    QLabel* Label5 = nullptr;
    QPushButton* BoutonReattribuerLettre = nullptr;
    QToolButton* BtnPleinEcran = nullptr;
    QLabel* PanelBtnPleinEcran = nullptr;
    QToolButton* SBParametreLettreType = nullptr;
    QToolButton* VyxSBInsererRubrique = nullptr;

    // Set as soon as the record is read, even when its file is missing: the reassign button needs
    // it to know which template to rewrite.
    uint32_t Lettre = kAucune;
    // True while the editor holds a body. With a missing file it stays false although Lettre is
    // set, so test this one before touching the text.
    bool Charge = false;
    bool PleinEcran = false;
    bool LectureSeule = false;
    // Empty when there is no file to write to, which also keeps QuitterLettreType from saving.
    std::string NomFichier;
    QByteArray EmpreinteChargee;  // the file as it was read or last written here
};

// Builds both faces of the panel and leaves them hidden until a template is loaded. The handlers
// read etat_ when they run, so they act on the template of that moment.
TPanneauLettreType::TPanneauLettreType(QWidget* parent) : QWidget(parent), etat_(std::make_unique<Etat>()) {
    Etat& e = *etat_;
    setObjectName("PanelFondModele");
    auto* colonne = new QVBoxLayout(this);
    colonne->setContentsMargins(0, 0, 0, 0);

    e.PanelFichierAbsent = new QWidget(this);
    e.PanelFichierAbsent->setObjectName("PanelFichierAbsent");
    auto* absent = new QVBoxLayout(e.PanelFichierAbsent);
    for (const char* cle : {"EcnAffLettreTypeFichierAbsent1", "EcnAffLettreTypeFichierAbsent2", "EcnAffLettreTypeFichierAbsent3",
                            "EcnAffLettreTypeFichierAbsent4"}) {
        auto* l = new QLabel(TPanneau(cle), e.PanelFichierAbsent);
        l->setWordWrap(true);
        absent->addWidget(l);
        // Kept so that ChargerLettreType can show or hide these lines apart from Label5 and the
        // button.
        e.Textes.push_back(l);
    }
    e.Label5 = new QLabel(TPanneau("EcnAffLettreTypeFichierAbsent5"), e.PanelFichierAbsent);
    e.Label5->setWordWrap(true);
    absent->addWidget(e.Label5);
    e.BoutonReattribuerLettre = new QPushButton(TPanneau("EcnAffLettreTypeBtnReattribuer"), e.PanelFichierAbsent);
    e.BoutonReattribuerLettre->setObjectName("BoutonReattribuerLettre");
    absent->addWidget(e.BoutonReattribuerLettre, 0, Qt::AlignLeft);
    absent->addStretch(1);
    connect(e.BoutonReattribuerLettre, &QPushButton::clicked, this, [this] {
        // This works because Charge is false while the missing-file panel is shown; otherwise
        // ChargerLettreType would return at once.
        if (etat_->Lettre != kAucune) ChargerLettreType(etat_->Lettre, true);
    });
    colonne->addWidget(e.PanelFichierAbsent, 1);

    e.Cadre = new TCadreTexteRiche(this);
    e.Cadre->setObjectName("PanelModele");
    e.Cadre->ImageCarree = false;
    colonne->addWidget(e.Cadre, 1);

    // The cast is unchecked: the frame must give its title panel a QHBoxLayout. Another layout
    // there would break the three insertions below.
    auto* titre = static_cast<QHBoxLayout*>(e.Cadre->PanelTitreMiseEnPage->layout());
    e.PanelBtnPleinEcran = new QLabel(TPanneau("EcnAffLettreTypeRedigerUnCourrier"), e.Cadre->PanelTitreMiseEnPage);
    e.BtnPleinEcran = new QToolButton(e.Cadre->PanelTitreMiseEnPage);
    e.BtnPleinEcran->setObjectName("BtnPleinEcran");
    e.BtnPleinEcran->setText(TPanneau("EcnAffLettreTypePleinEcran"));
    e.BtnPleinEcran->setToolTip(TPanneau("EcnAffModeleCourrierRedaction"));
    // Enabled by MontrerEditeur and disabled by QuitterLettreType. eventFilter uses this state to
    // know whether a click on the title may switch the display.
    e.BtnPleinEcran->setEnabled(false);
    e.SBParametreLettreType = new QToolButton(e.Cadre->PanelTitreMiseEnPage);
    e.SBParametreLettreType->setObjectName("SBParametreLettreType");
    e.SBParametreLettreType->setText(TPanneau("EcnAffLettreTypeParametre"));
    e.SBParametreLettreType->setToolTip(TPanneau("EcnAffLettreTypeParametreCourrier"));
    titre->addWidget(e.SBParametreLettreType);
    titre->addWidget(e.PanelBtnPleinEcran);
    titre->addWidget(e.BtnPleinEcran);
    connect(e.BtnPleinEcran, &QToolButton::clicked, this, [this] { BasculerPleinEcran(); });
    // The whole title bar reacts like the button. The button itself is not filtered, since its own
    // signal already switches and a click would otherwise count twice.
    e.Cadre->PanelTitreMiseEnPage->installEventFilter(this);
    e.Cadre->TitreMiseEnPage->installEventFilter(this);
    e.PanelBtnPleinEcran->installEventFilter(this);
    connect(e.SBParametreLettreType, &QToolButton::clicked, this, [this] { ParametrerAdresses(); });

    e.VyxSBInsererRubrique = e.Cadre->AjouterBoutonRubriques();
    connect(e.VyxSBInsererRubrique, &QToolButton::clicked, this, [this] { OuvrirMenuRubriques(); });
    e.Cadre->WPRichText1->SurDoubleClic = [this] { EditerBlocSousLeCurseur(); };

    e.Cadre->hide();
    e.PanelFichierAbsent->hide();
}

// Defined here because the unique_ptr needs the complete Etat to destroy it, and the type is only
// complete in this file.
TPanneauLettreType::~TPanneauLettreType() = default;

bool TPanneauLettreType::eventFilter(QObject* objet, QEvent* evenement) {
    if (evenement->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(evenement)->button() == Qt::LeftButton &&
        etat_->BtnPleinEcran->isEnabled()) {
        BasculerPleinEcran();
        // The release is consumed, so the widget clicked does not handle it as well.
        return true;
    }
    return QWidget::eventFilter(objet, evenement);
}

TCadreTexteRiche* TPanneauLettreType::Cadre() const { return etat_->Cadre; }
QWidget* TPanneauLettreType::PanelFichierAbsent() const { return etat_->PanelFichierAbsent; }

void TPanneauLettreType::MontrerEditeur() {
    Etat& e = *etat_;
    e.BtnPleinEcran->setEnabled(true);
    e.Cadre->show();
    e.PanelFichierAbsent->hide();
}

// Puts the cursor at the start of the text, then attaches or detaches the spelling checker for the
// body just loaded.
void TPanneauLettreType::PreparerCorrecteur() {
    QTextCursor c = etat_->Cadre->WPRichText1->textCursor();
    c.movePosition(QTextCursor::Start);
    etat_->Cadre->WPRichText1->setTextCursor(c);
    SuivrePreferenceCorrecteur();
}

void TPanneauLettreType::SuivrePreferenceCorrecteur() {
    TEditeurPageCourrier* ed = etat_->Cadre->WPRichText1;
    // Permission and preference are tested before the shared checker is asked for, so it is not
    // requested when it would not be used. The other branch detaches, which lets this be called
    // again after a change of preference.
    if (AdministrationEcrans.AutoriseCorrecteurOrthographique() && CorrectionPendantLaFrappe && CorrecteurPartage()) ed->BrancherCorrecteur();
    else ed->DebrancherCorrecteur();
}

// With rediger the template gets a fresh body written to a file; without it the existing file is
// read. In the second case false means that the missing-file panel is shown instead of the editor,
// or that the record could not be read.
bool TPanneauLettreType::ChargerLettreType(uint32_t lettre, bool rediger) {
    Etat& e = *etat_;
    // A loaded body is not replaced, even when rediger is asked for: the answer only tells whether
    // it is the template wanted. Call QuitterLettreType first to change.
    if (e.Charge) return e.Lettre == lettre;
    const std::optional<LettreType> r = LireEnregistrement<LettreType>(lettre);
    if (!r) return false;
    TTvlCourrier& courrier = e.Cadre->Courrier();
    e.Lettre = lettre;
    e.Cadre->TitreMiseEnPage->setText(win::ToQString(r->Libelle.Texte()));
    e.Cadre->DefinirLectureSeule(e.LectureSeule);
    if (rediger) {
        // A fresh body: only for who may change templates.
        if (e.LectureSeule) return false;
        // Taken once, so the header of the file and the record carry the same date.
        const double date = double(Maintenant());
        courrier.Entete = EnteteCourrier{};
        e.Cadre->InitialiserCourrier(r->Categorie);
        // The header gets at most the first 24 bytes of the label; the record keeps it whole.
        courrier.Entete.LibelleLettreType = r->Libelle.Texte().substr(0, 24);
        courrier.Entete.LettreTypeUtilisateur = 1;
        courrier.Entete.DateTampon = date;
        // Only the extension goes in. The record and the fingerprint then use nom as Sauver leaves
        // it.
        std::string nom = ".COU";
        const bool ecrit = courrier.Sauver(nom, 255);
        if (ecrit && TrouverLettreTypeParIdent(r->Ident)) {
            // Starting from a copy of the record keeps the fields that are not set here.
            LettreType nouveau = *r;
            nouveau.Protegee = 0;
            nouveau.Fichier.Affecter(nom);
            nouveau.Date = date;
            nouveau.FichierPresent = 1;
            ModifierLettreType(nouveau);
            e.NomFichier = nom;
            e.EmpreinteChargee = EmpreinteFichier(nom);
            e.Cadre->LireEnteteDuCourrier();
            MontrerEditeur();
            if (SurLettresTypesModifiees) SurLettresTypesModifiees();
        } else {
            AfficherMessage(true, TraduireCle("EcnAffLettreTypePbEnregistrement") + " " + courrier.DerniereErreur(), "", gmSimple, mbOK);
        }
        e.Cadre->WPRichText1->document()->setModified(false);
        e.Charge = true;
        PreparerCorrecteur();
        return ecrit;
    }
    e.NomFichier = r->Fichier.Texte();
    // The flag is tested first: a template marked as without file is not tried, even if a file has
    // been put back. RestaurerOriginalLettreType sets the flag again before it loads.
    const bool lu = r->FichierPresent && !e.NomFichier.empty() && courrier.Charger(e.NomFichier, false);
    if (lu) {
        e.EmpreinteChargee = EmpreinteFichier(e.NomFichier);
        e.Cadre->LireEnteteDuCourrier();
        // Filling the editor may count as a change. Without this reset, CorpsModifie could report
        // an untouched letter and QuitterLettreType would write it back.
        e.Cadre->WPRichText1->document()->setModified(false);
        MontrerEditeur();
        e.Charge = true;
    } else {
        e.NomFichier.clear();
        // The record said the file was there but it could not be loaded, so the flag is corrected.
        // Nothing is written in read-only mode or when the record is no longer found.
        if (!e.LectureSeule && r->FichierPresent && TrouverLettreTypeParIdent(r->Ident)) ModifierFichierPresentLettreType(false);
        e.Cadre->hide();
        // In consultation, or for a protected template, nothing is offered: the file is only missing.
        const bool offert = !r->Protegee && !e.LectureSeule && !AdministrationEcrans.AccesConsultation();
        for (QLabel* l : e.Textes) l->setVisible(!AdministrationEcrans.AccesConsultation());
        e.Label5->setVisible(offert);
        e.BoutonReattribuerLettre->setVisible(offert);
        e.PanelFichierAbsent->show();
    }
    PreparerCorrecteur();
    return lu;
}

// Writes the editor's text to the template's file. True means the text is on disk, in that file or
// in a copy; false means that saving failed and the user has been told.
bool TPanneauLettreType::EnregistrerCorps() {
    Etat& e = *etat_;
    TTvlCourrier& courrier = e.Cadre->Courrier();
    // Another station may have written the file since it was read here: its changes are not lost silently.
    const QByteArray maintenant = EmpreinteFichier(e.NomFichier);
    // An unreadable or deleted file gives an empty fingerprint and is not treated as a conflict:
    // the save simply goes on.
    if (!maintenant.isEmpty() && maintenant != e.EmpreinteChargee) {
        if (AfficherMessage(true, TraduireCle("EcnAffLettreTypeModifieAilleurs"), "", gmConfirmation, mbOui | mbNon) != vcl::mrYes) {
            // Refusing to overwrite puts this text in a separate file. The template's file, its
            // record and EmpreinteChargee are left alone, so the other station's version remains
            // the template.
            std::string copie = ".COU";
            if (!courrier.Sauver(copie, 255)) {
                AfficherMessage(true, TraduireCle("EcnAffLettreTypePbEnregistrement") + " " + courrier.DerniereErreur(), "", gmSimple, mbOK);
                return false;
            }
            AfficherMessage(true, TraduireCle("EcnAffLettreTypeCopieEnregistree") + " " + copie, "", gmSimple, mbOK);
            return true;
        }
    }
    std::string nom = e.NomFichier;
    if (!courrier.Sauver(nom, 255)) {
        AfficherMessage(true, TraduireCle("EcnAffLettreTypePbEnregistrement") + " " + courrier.DerniereErreur(), "", gmSimple, mbOK);
        return false;
    }
    // Without this new fingerprint, the next save would take our own write for a change made
    // elsewhere.
    e.EmpreinteChargee = EmpreinteFichier(nom);
    e.Cadre->WPRichText1->document()->setModified(false);
    return true;
}

bool TPanneauLettreType::CorpsModifie() const {
    // Two marks are read because either can be set alone: the letter keeps its own, and edits made
    // through the text document set the document's.
    return etat_->Cadre->Courrier().EstModifie() || etat_->Cadre->WPRichText1->document()->isModified();
}

void TPanneauLettreType::QuitterLettreType(bool sauver) {
    Etat& e = *etat_;
    // The save comes before the reset below because it needs the file name and the fingerprint.
    // With nothing loaded, the call only hides and clears.
    if (sauver && e.Charge && !e.LectureSeule && !e.NomFichier.empty() && CorpsModifie()) EnregistrerCorps();
    e.BtnPleinEcran->setEnabled(false);
    e.Cadre->hide();
    e.PanelFichierAbsent->hide();
    e.Charge = false;
    e.Lettre = kAucune;
    e.NomFichier.clear();
    e.EmpreinteChargee.clear();
}

void TPanneauLettreType::SupprimerRubriquesHorsCategorie(uint8_t ancienne, uint8_t nouvelle) {
    if (!etat_->Charge || etat_->LectureSeule) return;
    QTextDocument* d = etat_->Cadre->WPRichText1->document();
    // The revision moves when the text is edited, so comparing it shows whether a field or block
    // was really removed. A letter without any is not marked as changed.
    const int avant = d->revision();
    SupprimerRubriquesHorsCategorieDocument(*d, ancienne, nouvelle);
    if (d->revision() != avant) d->setModified(true);
    // Updated even when no text was removed, because the field menu and the block dialogs choose
    // their catalogue from this category.
    etat_->Cadre->Courrier().Entete.Categorie = nouvelle;
}

void TPanneauLettreType::RestaurerOriginalLettreType() {
    Etat& e = *etat_;
    if (e.Lettre == kAucune || e.LectureSeule) return;
    // Kept apart because QuitterLettreType sets e.Lettre to kAucune, and the template has to be
    // loaded again at the end.
    const uint32_t lettre = e.Lettre;
    const std::optional<LettreType> r = LireEnregistrement<LettreType>(lettre);
    if (!r) return;
    if (AfficherMessage(true, TraduireCle("EcnAffLettreTypeRestaurerLettreType"), "", gmConfirmation, mbOui | mbNon) != vcl::mrYes)
        return;
    // Leaving first saves pending text and frees the panel. Done after the restoration, that save
    // would write over the restored file.
    QuitterLettreType(true);
    if (RestaurerFichierLettreType(r->Fichier.Texte()) && TrouverLettreTypeParIdent(r->Ident))
        ModifierFichierPresentLettreType(true);
    else
        AfficherMessage(true, TraduireCle("EcnAffLettreTypeModeleNExistePas"), "", gmSimple, mbOK);
    // Reloaded whether or not the restoration worked, so the panel shows the editor or the
    // missing-file panel again instead of staying empty.
    ChargerLettreType(lettre, false);
    if (SurLettresTypesModifiees) SurLettresTypesModifiees();
}

void TPanneauLettreType::LancerLeCorrecteur() {
    // A label or delay typed in the list is validated first; the check waits for the next command.
    if (TesterSaisieEnCours()) {
        TerminerSaisieEnCours(false);
        return;
    }
    if (!etat_->Charge || etat_->LectureSeule) return;
    TEditeurPageCourrier* ed = etat_->Cadre->WPRichText1;
    QTextCursor c = ed->textCursor();
    // The check starts at the top of the letter, wherever the user was typing.
    c.movePosition(QTextCursor::Start);
    ed->setTextCursor(c);
    CorrigerZoneTexte(ed);
}

void TPanneauLettreType::AppliquerVerificationOrthographe() {
    SuivrePreferenceCorrecteur();
    // The letter is laid out again and repainted so that the display follows the checker just
    // attached or detached.
    etat_->Cadre->Courrier().Reformater();
    etat_->Cadre->WPRichText1->viewport()->update();
}

void TPanneauLettreType::DefinirLectureSeule(bool lectureSeule) {
    // Remembered as well as applied, because ChargerLettreType applies it again for each template
    // and the editing methods test it.
    etat_->LectureSeule = lectureSeule;
    etat_->Cadre->DefinirLectureSeule(lectureSeule);
    etat_->SBParametreLettreType->setEnabled(!lectureSeule);
}

bool TPanneauLettreType::EditeurCharge() const { return etat_->Charge; }
// A template whose file is missing gives kAucune here, although Etat still knows its number.
uint32_t TPanneauLettreType::LettreChargee() const { return etat_->Charge ? etat_->Lettre : kAucune; }
bool TPanneauLettreType::PleinEcran() const { return etat_->PleinEcran; }
TTvlCourrier* TPanneauLettreType::Courrier() const { return &etat_->Cadre->Courrier(); }

void TPanneauLettreType::BasculerPleinEcran() {
    Etat& e = *etat_;
    e.PleinEcran = !e.PleinEcran;
    e.BtnPleinEcran->setToolTip(TPanneau(e.PleinEcran ? "EcnAffModeleCourrierMiseEnPageCourrier" : "EcnAffModeleCourrierRedaction"));
    e.PanelBtnPleinEcran->setText(TPanneau(e.PleinEcran ? "EcnAffLettreTypeRevenirALaListe" : "EcnAffLettreTypeRedigerUnCourrier"));
    // The panel only changes its state and texts; rearranging the window is left to whoever set
    // this callback.
    if (SurPleinEcran) SurPleinEcran(e.PleinEcran);
}

void TPanneauLettreType::ParametrerAdresses() {
    // The country kept by its ident, shown by its name; the countries' cursor left where it was.
    etat_->SBParametreLettreType->setDown(true);
    ParametrerPaysParDefautLettres();
    etat_->SBParametreLettreType->setDown(false);
}

void TPanneauLettreType::OuvrirMenuRubriques() {
    Etat& e = *etat_;
    if (e.LectureSeule) return;
    QMenu& menu = *e.Cadre->PopupMenuInsererRubrique;
    const uint8_t categorie = e.Cadre->Courrier().Entete.Categorie;
    // The menu is refilled at each opening because its entries depend on the letter's category.
    // The action keeps that category, so the number chosen is read in the catalogue that was
    // shown.
    RemplirMenuRubriques(menu, categorie, e.Cadre->Rubriques, [this, categorie](int n) { InsererRubriqueChoisie(categorie, n); });
    // popup returns at once; the insertion happens later, when the action is chosen. The menu
    // opens at the lower left corner of the button.
    menu.popup(e.VyxSBInsererRubrique->mapToGlobal(QPoint(0, e.VyxSBInsererRubrique->height())));
}

void TPanneauLettreType::InsererRubriqueChoisie(uint8_t categorie, int numero) {
    Etat& e = *etat_;
    // Tested again here because the choice comes after the menu was opened, and the template may
    // have been left since.
    if (e.LectureSeule || !e.Charge) return;
    TTvlCourrier& courrier = e.Cadre->Courrier();
    TEditeurPageCourrier* ed = e.Cadre->WPRichText1;
    const CatalogueRubriques catalogue = e.Cadre->Rubriques.Catalogue(categorie);
    // Entries that are a block or the address block, by catalogue; any other is its token.
    struct Action {
        CatalogueRubriques Catalogue;
        int Numero;
        int Bloc;           // -1: the address block
        uint8_t Adresse;
    };
    // A number has a meaning only within its catalogue, so both are compared: 26 in MaitresDeStage
    // opens the absence block, while 26 in Eleves is not listed and gives a plain token. Each pair
    // appears once, so at most one entry matches.
    static constexpr Action kActions[] = {
        {CatalogueRubriques::Eleves, 21, BlocAbsences, 0},       {CatalogueRubriques::Eleves, 25, BlocRetards, 0},
        {CatalogueRubriques::Eleves, 37, BlocExclusions, 0},     {CatalogueRubriques::Eleves, 33, BlocRetenues, 0},
        {CatalogueRubriques::Eleves, 40, BlocTravauxInteretGeneral, 0},
        {CatalogueRubriques::Eleves, 43, BlocDevoirsSupplementaires, 0},
        {CatalogueRubriques::Eleves, 46, BlocAutresPunitions, 0}, {CatalogueRubriques::Eleves, 49, BlocSanctions, 0},
        {CatalogueRubriques::Eleves, 68, -1, 0},                 {CatalogueRubriques::Professeurs, 20, -1, 11},
        {CatalogueRubriques::Responsables, 25, -1, 12},          {CatalogueRubriques::MaitresDeStage, 26, BlocAbsences, 0},
        {CatalogueRubriques::MaitresDeStage, 30, BlocRetards, 0}, {CatalogueRubriques::MaitresDeStage, 32, -1, 13},
        {CatalogueRubriques::Personnels, 17, -1, 17},            {CatalogueRubriques::Inspecteurs, 19, -1, 18},
    };
    const Action* action = nullptr;
    for (const Action& a : kActions)
        if (a.Catalogue == catalogue && a.Numero == numero) action = &a;
    bool insere = false;
    if (!action) {
        e.Cadre->InsererTexte(e.Cadre->Rubriques.Jeton(catalogue, numero));
        insere = true;
    } else if (action->Bloc < 0) {
        courrier.InsererAdresseAuto(action->Adresse);
        insere = true;
    } else {
        QByteArray flux;
        // Blocks of the MaitresDeStage catalogue, here absences and late arrivals, have their own
        // dialog. Both dialogs return the block as RTF in flux and false when the user gives up.
        const bool valide = catalogue == CatalogueRubriques::MaitresDeStage
                                ? EditerBlocAbsencesRetards(false, action->Bloc, numero, flux, this, NomsSousRubriques)
                                : EditerBlocCourrier(false, action->Bloc, numero, flux, this, NomsSousRubriques);
        if (valide) {
            QTextCursor c = ed->textCursor();
            // The dialog writes plain text in its own font: a new block takes the letter's at the cursor.
            const QTextCharFormat format = c.charFormat();
            // The format and the start are taken before the insertion, which moves the cursor. If
            // text is selected, the start is its beginning, not the cursor's side.
            const int debut = c.selectionStart();
            insere = bool(rtf::InsererRtf(QByteArrayView(flux), c));
            if (insere) {
                QTextCursor bloc(ed->document());
                // The inserted block runs from the start noted above to where the cursor now
                // stands, and only that range takes the letter's format.
                bloc.setPosition(debut);
                bloc.setPosition(c.position(), QTextCursor::KeepAnchor);
                bloc.setCharFormat(format);
            }
            ed->setTextCursor(c);
        }
    }
    if (insere) {
        ed->document()->setModified(true);
        ed->viewport()->update();
        ed->setFocus();
    }
    // Computed again from the text in each case, even after a cancelled dialog, so the numbered
    // mark follows what the letter really contains.
    courrier.ModifierNumerote(courrier.ContientNumeroCourrier());
}

// Opens the dialog of the block around the cursor and replaces the block with the result. Outside
// any block, or in read-only mode, a double click only gives the editor the focus.
void TPanneauLettreType::EditerBlocSousLeCurseur() {
    Etat& e = *etat_;
    TEditeurPageCourrier* ed = e.Cadre->WPRichText1;
    ed->setFocus();
    if (e.LectureSeule) return;
    const int position = ed->textCursor().position();
    const bool maitreDeStage = e.Cadre->Rubriques.Catalogue(e.Cadre->Courrier().Entete.Categorie) == CatalogueRubriques::MaitresDeStage;
    // Each kind has its own markers, so they are tried in turn. The first pair around the cursor
    // is handled and ends the search.
    for (int genre = 0; genre < kNombreGenresBlocs; ++genre) {
        int debut = 0, fin = 0;
        if (!TrouverBlocAutour(*ed->document(), position, MarqueursDuBloc(genre), debut, fin)) continue;
        QTextCursor c(ed->document());
        c.setPosition(debut);
        c.setPosition(fin, QTextCursor::KeepAnchor);
        // The block is selected on screen while its dialog is open, and stays selected if the user
        // cancels.
        ed->setTextCursor(c);
        // flux carries the block both ways: the dialog receives the current text and leaves the
        // new one in it.
        QByteArray flux = rtf::EcrireSelectionRtf(c);
        // The comparison relies on the numeric order of the kinds: a kind up to BlocRetards goes
        // to the absence and late arrival dialog, and a later one to the general dialog even in
        // this catalogue.
        const bool valide = maitreDeStage && genre <= BlocRetards
                                ? EditerBlocAbsencesRetards(true, genre, CodeRubriqueDuBloc(genre), flux, this, NomsSousRubriques)
                                : EditerBlocCourrier(true, genre, CodeRubriqueDuBloc(genre), flux, this, NomsSousRubriques);
        if (valide) {
            // c still covers the old block with its markers, so removing it leaves the cursor
            // where the new one must go. Unlike a first insertion, the formatting that comes back
            // from the dialog is kept.
            c.removeSelectedText();
            rtf::InsererRtf(QByteArrayView(flux), c);
            ed->setTextCursor(c);
            ed->document()->setModified(true);
        }
        ed->setFocus();
        return;
    }
}

} // namespace tvl
