#include "communication/EnvoiBaseAssistance.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QTimer>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QScreen>
#include <exception>
#include <filesystem>
#include <sys/stat.h>

#include "basefile/ArchivesBase.h"
#include "basefile/CreationBase.h"
#include "basefile/EnteteBase.h"
#include "basefile/FichierBase.h"
#include "basefile/OuvertureBase.h"
#include "communication/CourrierHtml.h"
#include "communication/mail/CourrierHtml.h"
#include "communication/mail/ParametresSmtp.h"
#include "controls/RegistreCoquille.h"
#include "controls/VclSaisie.h"
#include "objectdb/Traduction.h"
#include "platform/vcl/Builder.h"
#include "platform/windows/CodePages.h"
#include "platform/windows/Folders.h"
#include "recordstore/CrochetsReseau.h"

namespace tvl {

namespace {

namespace fs = std::filesystem;

QString T(const std::string& cle) { return win::ToQString(TraduireCle(cle)); }

std::string CheminBaseCourante() {
    const TFichier* e = EntreeCourante();
    if (!e || !e->Charge()) return {};
    return e->Repertoire().empty() ? e->NomFichier() : e->Repertoire() + "/" + e->NomFichier();
}

void Message(const std::string& cle, const std::string& cleTitre) { ControlesDonnees.AfficherMessage(TraduireCle(cle), TraduireCle(cleTitre)); }

} // namespace

// ---------------------------------------------------------------- texts and files

void CompleterTelephone(const std::string& texte, std::string& resultat) {
    resultat = texte;
    if (resultat.size() < 12) resultat.append(12 - resultat.size(), ' ');
    if (resultat == std::string(12, ' ')) resultat.clear();
}

void SupprimerOccurrences(const std::string& motif, const std::string& texte, std::string& resultat) {
    resultat = texte;
    if (motif.empty()) return;
    for (size_t p; (p = resultat.find(motif)) != std::string::npos;) resultat.erase(p, motif.size());
}

void SupprimerEspaces(const std::string& texte, std::string& resultat) { SupprimerOccurrences(" ", texte, resultat); }

std::string ChiffresTelephone(const std::string& texte) {
    std::string r;
    for (char c : texte)
        if (c >= '0' && c <= '9' && r.size() < 12) r += c;
    return r;
}

bool FichierBaseExiste(const std::string& chemin) {
    std::error_code ec;
    return !chemin.empty() && fs::is_regular_file(win::NativePath(chemin), ec);
}

std::string DossierTemporaireAssistance() {
    const std::string dossier = win::DataFolder() + "/EnvoiAssistance";
    const std::string natif = win::NativePath(dossier);
    std::error_code ec;
    fs::create_directories(natif, ec);
    if (!fs::is_directory(natif, ec)) return {};
    if (::chmod(natif.c_str(), 0700) != 0) return {};
    return dossier;
}

std::string NomArchiveAssistance(const std::string& cheminBase) {
    std::string nom = NomFichierDe(cheminBase);
    const auto point = nom.rfind('.');
    if (point != std::string::npos && point > 0) nom.erase(point);
    // the letters of 1252 by their plain form; anything else that is not plain ASCII becomes "_"
    static const char* kHaut = "AAAAAAACEEEEIIIIDNOOOOOxOUUUUYTsaaaaaaaceeeeiiiidnooooo_ouuuuyty";
    std::string r;
    for (unsigned char c : nom) {
        if (c >= 0xC0) r += kHaut[c - 0xC0];
        else if (c == 0x8A) r += 'S';
        else if (c == 0x8C) r += 'O';
        else if (c == 0x8E) r += 'Z';
        else if (c == 0x9A) r += 's';
        else if (c == 0x9C) r += 'o';
        else if (c == 0x9E) r += 'z';
        else if (c == 0x9F) r += 'Y';
        else if (c < 0x20 || c >= 0x7F || c == '/' || c == '\\') r += '_';
        else r += char(c);
    }
    return r + ".zip";
}

// ---------------------------------------------------------------- the details

void InitialiserInfosEnvoiBase(TypeInfosEnvoiBase& infos) {
    infos = {};
    infos.VersionBase = VersionBaseOuverte;
    const std::string chemin = CheminBaseCourante();
    if (FichierBaseExiste(chemin)) {
        infos.CheminBase = chemin;
        const auto& c = ParametresBaseCourante().Coordonnees;
        infos.NomEtablissement.assign(reinterpret_cast<const char*>(c.data() + 1), std::min<size_t>(c[0], c.size() - 1));
    }
    TypeParametresSmtp p;
    LireParametresSmtp(p);
    infos.Destinataire = p.AdresseAssistance;
}

int VerifierInfosEnvoiBase(const TypeInfosEnvoiBase& infos) {
    if (!FichierBaseExiste(infos.CheminBase)) return 1;
    bool vide = true;
    for (const std::string& l : infos.Description)
        if (l.find_first_not_of(" \t") != std::string::npos) vide = false;
    if (vide) return 2;
    if (infos.NomEtablissement.find_first_not_of(' ') == std::string::npos) return 3;
    if (infos.NomExpediteur.find_first_not_of(' ') == std::string::npos) return 4;
    if (infos.Telephone.empty()) return 5;
    return 0;
}

bool CompacterBaseAssistance(TypeInfosEnvoiBase& infos) {
    const std::string dossier = DossierTemporaireAssistance();
    if (dossier.empty()) {
        Message("EcnEnvoiBaseAssistancePbEcritureSurC", "EcnEnvoiBaseAssistanceEnvoiImpossible");
        return false;
    }
    const std::string archive = dossier + "/" + NomArchiveAssistance(infos.CheminBase);
    if (!CompacterBaseSeule(infos.CheminBase, archive, TraduireCle("EcnZipCompactageEnCours"))) return false;
    infos.CheminArchive = archive;
    return true;
}

bool EnvoyerMailAssistance(const TypeInfosEnvoiBase& infos) {
    TCourrierHtml c;
    if (!c.Connecter()) return false;
    c.AdresseDestinataire = infos.Destinataire;
    c.Sujet = TraduireCle("TvlEnvoiBaseAssistanceEnvoiAutomatique");
    auto ligne = [&](const std::string& texte) { c.Lignes.push_back(texte + "<br>"); };
    auto champ = [&](const char* cle, const std::string& valeur) { ligne(EchapperHtml(TraduireCle(cle)) + " " + EchapperHtml(valeur)); };
    if (!infos.Contact.empty()) champ("TvlEnvoiBaseAssistanceNomContact", infos.Contact);
    champ("TvlEnvoiBaseAssistanceVersion", TexteVersion(kVersionFichierCourante));
    champ("TvlEnvoiBaseAssistanceNomEtablissement", infos.NomEtablissement);
    champ("TvlEnvoiBaseAssistanceNomExp\xE9" "diteur", infos.NomExpediteur);
    ligne(EchapperHtml(TraduireCle("TvlEnvoiBaseAssistanceT\xE9l\xE9phone")) + " " + EchapperHtml(infos.Telephone) + " " +
          EchapperHtml(TraduireCle(infos.LigneDirecte ? "TvlEnvoiBaseAssistanceDirect" : "TvlEnvoiBaseAssistanceStandard")));
    ligne("<br>");
    ligne("<br>");
    ligne(EchapperHtml(TraduireCle("TvlEnvoiBaseAssistanceDescription")));
    ligne("<br>");
    for (const std::string& l : infos.Description) ligne(EchapperHtml(l));
    if (!infos.CheminArchive.empty()) c.PiecesJointes.insert(infos.CheminArchive);
    const bool envoye = c.Envoyer();
    c.Deconnecter();
    return envoye;
}

// ---------------------------------------------------------------- the dialog

TFicheAssistanceEnvoiBase::TFicheAssistanceEnvoiBase(TypeInfosEnvoiBase& infos, QWidget* parent) : QDialog(parent), infos_(infos) {
    setObjectName("FicheAssistanceEnvoiBase");
    setWindowTitle(T("EcnEnvoiBaseAssistanceTitre"));
    setFixedSize(551, 492);
    auto etiquette = [this](const char* nom, const char* cle, bool obligatoire, int x, int y, int l) {
        auto* e = new QLabel(T(cle) + (obligatoire ? " *" : ""), this);
        e->setObjectName(nom);
        e->setGeometry(x, y, l, 20);
        return e;
    };
    auto commentaire = [this](const char* nom, const char* cle, int y, int h) {
        auto* c = new QLabel(T(cle), this);
        c->setObjectName(nom);
        c->setWordWrap(true);
        c->setGeometry(12, y, 527, h);
    };
    auto edition = [this](const char* nom, int x, int y, int l) {
        auto* e = new QLineEdit(this);
        e->setObjectName(nom);
        e->setGeometry(x, y, l, 24);
        e->setMaxLength(200);
        return e;
    };
    commentaire("Commentaire1", "EcnEnvoiBaseAssistanceTavelinVaEnvoyer", 8, 36);
    commentaire("Commentaire2", "EcnEnvoiBaseAssistanceDecrivez", 46, 36);
    etiquette("LabelFichier", "EcnEnvoiBaseAssistanceBaseAEnvoyer", true, 12, 90, 180);
    EditNomFichier = edition("EditNomFichier", 196, 88, 240);
    BtnParcourir = vcl::Child<QPushButton>(this, "BtnParcourir")
            .Caption(TraduireCle("EcnEnvoiBaseAssistanceParcourir"))
            .Bounds(444, 87, 95, 26);
    etiquette("LabelDescription", "EcnEnvoiBaseAssistanceDescription", true, 12, 120, 300);
    MemoDescription = vcl::Child<QPlainTextEdit>(this, "MemoDescription").Bounds(12, 142, 527, 110);
    MemoDescription->setTabChangesFocus(false);
    etiquette("LabelNomEtablissement", "EcnEnvoiBaseAssistanceNomEtablissement", true, 12, 264, 180);
    EditNomEtablissement = edition("EditNomEtablissement", 196, 262, 343);
    etiquette("LabelNomExpediteur", "EcnEnvoiBaseAssistanceNomExpediteur", true, 12, 294, 180);
    EditNomExpediteur = edition("EditNomExpediteur", 196, 292, 343);
    etiquette("LabelTelephone", "EcnEnvoiBaseAssistanceTelephone", true, 12, 324, 180);
    EditTelephone = edition("EditTelephone", 196, 322, 130);
    EditTelephone->setMaxLength(17);
    EditTelephone->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9 ]{0,17}"), EditTelephone));
    RBDirect = vcl::Child<QRadioButton>(this, "RBDirect").Caption(TraduireCle("EcnEnvoiBaseAssistanceDirect")).Bounds(336, 324, 110, 20);
    RBStandard = vcl::Child<QRadioButton>(this, "RBStandard").Caption(TraduireCle("EcnEnvoiBaseAssistanceStandard")).Bounds(450, 324, 95, 20);
    etiquette("LabelContact", "EcnEnvoiBaseAssistanceContact", false, 12, 354, 180);
    EditContact = edition("EditContact", 196, 352, 343);
    etiquette("LabelMailDest", "EcnEnvoiBaseAssistanceEMailDestinataire", false, 12, 384, 180);
    EditEmailDest = edition("EditEmailDest", 196, 382, 343);
    vcl::Child<QLabel>(this, "LabelObligatoire")
            .Caption(TraduireCle("EcnEnvoiBaseAssistanceLesChampsMarques"))
            .Bounds(12, 418, 527, 20);
    BtnAnnuler = vcl::Child<QPushButton>(this, "BtnAnnuler").Caption(TraduireCle("EcnEnvoiBaseAssistanceAnnuler")).Bounds(327, 452, 100, 30);
    BtnValider = vcl::Child<QPushButton>(this, "BtnValider").Caption(TraduireCle("EcnEnvoiBaseAssistanceEnvoyer")).Bounds(439, 452, 100, 30);
    // Enter validates a field, never the whole dialog
    for (QPushButton* b : {BtnParcourir, BtnAnnuler, BtnValider}) b->setAutoDefault(false);
    connect(BtnAnnuler, &QPushButton::clicked, this, [this] { reject(); });
    connect(BtnValider, &QPushButton::clicked, this, [this] { accept(); });
    connect(BtnParcourir, &QPushButton::clicked, this, [this] { BtnParcourirClick(); });
    // the telephone keeps its digits, shown padded, once left or validated by Enter
    auto telephone = [this] {
        infos_.Telephone = ChiffresTelephone(win::FromQString(EditTelephone->text()));
        std::string t;
        CompleterTelephone(infos_.Telephone, t);
        EditTelephone->setText(win::ToQString(t));
    };
    connect(EditTelephone, &QLineEdit::editingFinished, this, telephone);
    connect(EditTelephone, &QLineEdit::returnPressed, this, [this] { EditContact->setFocus(); });
    // a base name validated by Enter in the field
    connect(EditNomFichier, &QLineEdit::returnPressed, this, [this] {
        if (!TesterChampSaisieActif()) ValiderNomFichier(win::FromQString(EditNomFichier->text().trimmed()));
    });
    // a click in a text field opens its entry in place; a key in the contact field too
    for (QLineEdit* e : {EditNomFichier, EditNomEtablissement, EditNomExpediteur, EditContact, EditEmailDest}) e->installEventFilter(this);
    Actualiser();
    if (QScreen* s = QApplication::primaryScreen()) move(s->geometry().center() - rect().center());
    EditNomFichier->setFocus();
}

void TFicheAssistanceEnvoiBase::Actualiser() {
    EditNomFichier->setText(win::ToQString(infos_.CheminBase));
    QStringList lignes;
    for (const std::string& l : infos_.Description) lignes << win::ToQString(l);
    MemoDescription->setPlainText(lignes.join("\n"));
    EditNomEtablissement->setText(win::ToQString(infos_.NomEtablissement));
    EditNomExpediteur->setText(win::ToQString(infos_.NomExpediteur));
    std::string t;
    CompleterTelephone(infos_.Telephone, t);
    EditTelephone->setText(win::ToQString(t));
    RBDirect->setChecked(infos_.LigneDirecte);
    RBStandard->setChecked(!infos_.LigneDirecte);
    EditContact->setText(win::ToQString(infos_.Contact));
    EditEmailDest->setText(win::ToQString(infos_.Destinataire));
}

void TFicheAssistanceEnvoiBase::ValiderNomFichier(const std::string& chemin) {
    // taken when its file exists, else said and asked again
    if (FichierBaseExiste(chemin)) {
        infos_.CheminBase = chemin;
        EditNomFichier->setText(win::ToQString(chemin));
        MemoDescription->setFocus();
    } else {
        Message("EcnEnvoiBaseAssistanceVerifiezNom", "EcnEnvoiBaseAssistanceBaseInexistante");
        EditNomFichier->setFocus();
    }
}

bool TFicheAssistanceEnvoiBase::eventFilter(QObject* objet, QEvent* e) {
    auto* champ = qobject_cast<QLineEdit*>(objet);
    if (!champ || !champ->isEnabled()) return false;
    if (e->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) {
        // after the field's own handling of the click, which gives it the focus
        QPointer<QLineEdit> c(champ);
        QTimer::singleShot(0, this, [this, c] {
            if (c) SaisirChamp(c);
        });
        return false;
    }
    if (champ == EditContact && e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        const bool caractere = !k->text().isEmpty() && k->text()[0].isPrint();
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter || !caractere || TesterChampSaisieActif()) return false;
        // the key typed starts the entry: the field opens holding it
        SaisirChamp(EditContact, win::FromQString(k->text()));
        return true;
    }
    return false;
}

void TFicheAssistanceEnvoiBase::SaisirChamp(QLineEdit* champ, std::optional<std::string> debut) {
    // one entry at a time: a click elsewhere during an entry ends that one, nothing more
    if (TesterChampSaisieActif() || !isVisible()) return;
    std::string texte = debut ? *debut : win::FromQString(champ->text());
    TypeToucheDeValidation touche = tvAucune;
    const QRect g = champ->geometry();
    QPointer<TFicheAssistanceEnvoiBase> moi(this);
    // once open: the dialog's font, and the caret after a start typed
    QTimer::singleShot(0, this, [this, tape = debut.has_value()] {
        if (!ChampSaisieSimple) return;
        ChampSaisieSimple->setFont(font());
        if (!tape) return;
        ChampSaisieSimple->deselect();
        ChampSaisieSimple->end(false);
    });
    const bool valide = SaisirDansRectangle(this, TTypeDonnee::tdChaine, vcl::Rect(g.left(), g.top(), g.right() + 2, g.bottom() + 2), 200,
                                            !debut, false, true, TesterToucheEntreeOuTabulation, touche, texte);
    if (!moi) return;
    if (!valide) {
        champ->setFocus();
        return;
    }
    const bool suite = touche == tvRetour || touche == tvTabulationAvant;
    if (champ == EditNomFichier) {
        ValiderNomFichier(texte);
        return;
    }
    champ->setText(win::ToQString(texte));
    if (champ == EditNomEtablissement) infos_.NomEtablissement = texte;
    else if (champ == EditNomExpediteur) infos_.NomExpediteur = texte;
    else if (champ == EditContact) infos_.Contact = texte;
    else if (champ == EditEmailDest) infos_.Destinataire = texte;
    champ->setFocus();
    if (!suite) return;
    if (champ == EditNomEtablissement) SaisirEnsuite(EditNomExpediteur);
    else if (champ == EditNomExpediteur) EditTelephone->setFocus();
    else if (champ == EditContact) SaisirEnsuite(EditEmailDest);
    else if (champ == EditEmailDest) BtnValider->setFocus();
}

void TFicheAssistanceEnvoiBase::SaisirEnsuite(QLineEdit* champ) {
    // once this entry's loop has ended, not inside it
    champ->setFocus();
    QPointer<QLineEdit> c(champ);
    QTimer::singleShot(0, this, [this, c] {
        if (c) SaisirChamp(c);
    });
}

void TFicheAssistanceEnvoiBase::Prendre() {
    infos_.CheminBase = win::FromQString(EditNomFichier->text().trimmed());
    infos_.Description.clear();
    const QString texte = MemoDescription->toPlainText();
    if (!texte.isEmpty())
        for (const QString& l : texte.split('\n')) infos_.Description.push_back(win::FromQString(l));
    infos_.NomEtablissement = win::FromQString(EditNomEtablissement->text());
    infos_.NomExpediteur = win::FromQString(EditNomExpediteur->text());
    infos_.Telephone = ChiffresTelephone(win::FromQString(EditTelephone->text()));
    infos_.LigneDirecte = RBDirect->isChecked();
    infos_.Contact = win::FromQString(EditContact->text());
    infos_.Destinataire = win::FromQString(EditEmailDest->text().trimmed());
}

void TFicheAssistanceEnvoiBase::BtnParcourirClick() {
    const std::string actuel = win::FromQString(EditNomFichier->text());
    // without a base: the folder where the program keeps its bases, when there is one
    const std::string bases = win::DataFolder() + "/Bases de donn\xE9" "es";
    std::error_code ec;
    const std::string depart = !actuel.empty() ? actuel : fs::is_directory(win::NativePath(bases), ec) ? bases : win::DataFolder();
    const QString base = T("EcnEnvoiBaseAssistanceBases");
    const QString filtre = base + " TVL (*.Tvl *.TVL);;" + base + " TVL (*.Bak *.bak);;" + base + " TVL (*.Tmp *.tmp)";
    const QString choix = QFileDialog::getOpenFileName(this, T("EcnEnvoiBaseAssistanceParcourir"), win::ToQString(depart), filtre, nullptr,
                                                       QFileDialog::DontUseNativeDialog);
    if (choix.isEmpty()) return;
    EditNomFichier->setText(choix);
    MemoDescription->setFocus();
}

void TFicheAssistanceEnvoiBase::done(int r) {
    if (r != QDialog::Accepted) {
        QDialog::done(r);
        return;
    }
    Prendre();
    const int manque = VerifierInfosEnvoiBase(infos_);
    if (manque == 0) {
        QDialog::done(r);
        return;
    }
    if (manque == 1) {
        Message("EcnEnvoiBaseAssistanceLaBaseDeDonnees", "EcnEnvoiBaseAssistanceEnvoiImpossible");
        EditNomFichier->setFocus();
        return;
    }
    Message("EcnEnvoiBaseAssistanceUnDesChamps", "EcnEnvoiBaseAssistanceEnvoiImpossible");
    switch (manque) {
    case 2: MemoDescription->setFocus(); break;
    case 3: SaisirEnsuite(EditNomEtablissement); break;
    case 4: SaisirEnsuite(EditNomExpediteur); break;
    default: EditTelephone->setFocus(); break;
    }
}

// ---------------------------------------------------------------- the command

bool EnvoyerBaseAssistance(QWidget* parent) {
    if (DossierTemporaireAssistance().empty()) {
        ControlesDonnees.DemanderConfirmation(TraduireCle("EcnEnvoiBaseAssistancePbEcritureSurC"));
        return false;
    }
    TypeInfosEnvoiBase infos;
    InitialiserInfosEnvoiBase(infos);
    {
        TFicheAssistanceEnvoiBase f(infos, parent);
        if (f.exec() != QDialog::Accepted) return false;
    }
    if (infos.CheminBase == CheminBaseCourante() && BaseModifiee() &&
        ControlesDonnees.DemanderConfirmation(TraduireCle("EcnEnvoiBaseAssistanceVoulezVousEnregistrerBase")))
        EnregistrerBase(0);
    if (!CompacterBaseAssistance(infos)) return false;
    if (EnvoyerMailAssistance(infos)) {
        Message("EcnEnvoiBaseAssistanceVotreBaseDeDonnees", "EcnEnvoiBaseAssistanceEnvoireussi");
        return true;
    }
    std::string texte = TraduireCle("EcnEnvoiBaseAssistanceEmailPasEnvoyeA") + " " + infos.Destinataire;
    for (const char* cle : {"EcnEnvoiBaseAssistanceEmailPasEnvoyeLigne1", "EcnEnvoiBaseAssistanceEmailPasEnvoyeLigne2",
                            "EcnEnvoiBaseAssistanceEmailPasEnvoyeLigne3", "EcnEnvoiBaseAssistanceEmailPasEnvoyeLigne4"})
        texte += "\r\n" + TraduireCle(cle);
    ControlesDonnees.AfficherMessage(texte, TraduireCle("EcnEnvoiBaseAssistanceEnvoiImpossible"));
    return false;
}

void InitialiserEnvoiBaseAssistance() {
    RegistreCoquille().AjouterCommande({"CmdEnvoyerUneBaseAuSAV", "FenCmdEnvoyerUneBaseAuSAV", kMenuAide, 20, 0, -1, 0,
                                        [](int32_t) {
                                            // nothing leaves through the event loop: a failure is said
                                            try {
                                                EnvoyerBaseAssistance(QApplication::activeWindow());
                                            } catch (const std::exception& e) {
                                                ControlesDonnees.AfficherMessage(e.what(), TraduireCle("EcnEnvoiBaseAssistanceEnvoiImpossible"));
                                            }
                                        },
                                        {}});
}

void FinaliserEnvoiBaseAssistance() {}

} // namespace tvl
