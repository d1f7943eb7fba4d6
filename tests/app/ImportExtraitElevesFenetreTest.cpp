// The ministry's pupils extract imported in the running program, with the keyboard and the mouse:
// an administrator in modification mode finds Échanges > "Récupérer les données des élèves" on a
// copy of the demonstration base, and a new school builds its empty base through the start screen's
// construction assistant, then imports the extract into it; what the import wrote is read again
// after a save and a new opening. A teacher and the consultation mode are not offered the command.
// The extract is a copy of tests/data/eleves in the test's folder, its guardians file given as a
// zip archive beside the other files.
#include <gtest/gtest.h>

#include <QAction>
#include <QFileSystemModel>
#include <QImage>
#include <QTreeView>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "ApercuPdfEssai.h"
#include "FenetreDemoEssai.h"
#include "ListeElevesEssai.h"
#include "PageIdentiteEleve.h"
#include "FicheEleveDemoEssai.h"
#include "people/pupils/EcnAffDonneeEleve.h"
#include "people/pupils/EcnAffInfosEleveIdent.h"
#include "people/pupils/guardians/EcnAffInfosEleveResp.h"
#include "GardeCrochet.h"
#include "MenusEssai.h"
#include "admin/AccesDroits.h"
#include "admin/MotDePasse.h"
#include "admin/settings/ParametresGeneraux.h"
#include "basefile/EnteteBase.h"
#include "basefile/OuvertureBase.h"
#include "controls/Ecran.h"
#include "controls/RegistreCoquille.h"
#include "controls/VclBtns.h"
#include "controls/VclPanel.h"
#include "dialogs/Attente.h"
#include "dialogs/FicheAssistantConstructionBase.h"
#include "foundation/DateHeure.h"
#include "imports/eleves/BaseDbXMLSconet.h"
#include "imports/eleves/BaseDbXMLSconetTVL.h"
#include "imports/common/FicheBilanImport.h"
#include "imports/eleves/FicheImportSconet.h"
#include "imports/common/ImpBilanImport.h"
#include "dialogs/FicheCorrespondanceEleve.h"
#include "dialogs/FicheMAJClassePostImport.h"
#include "timetable/FicheCorrespondanceVyx.h"
#include "print/ImpressionEssai.h"
#include "objectdb/Traduction.h"
#include "controls/ParametresSession.h"
#include "marks/ConnexionNotes.h"
#include "platform/windows/CodePages.h"
#include "platform/zip/Zip.h"
#include "recordstore/CoquillePourDonnees.h"
#include "recordstore/Stockage.h"
#include "tables/personnes/TvlCreationEleve.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/Referentiels.h"
#include "dialogs/FicheSelection.h"
#include "tables/personnes/TvlRelationClasseEleve.h"
#include "tables/personnes/TvlRelationGroupeEleve.h"
#include "tables/personnes/TvlResponsable.h"
#include "tables/structure/CalendrierPeriodes.h"
#include "tables/structure/TvlClasses.h"
#include "tables/structure/TvlGroupe.h"

namespace tvl {
namespace import_extrait {

// The exchanges menu's command whose caption is the import's; empty while no module registers it.
std::string CommandeImportExtrait() {
    for (const TCommandeCoquille* c : RegistreCoquille().CommandesDuMenu(kMenuEchanges)) {
        QAction* a = FicheMenus() ? FicheMenus()->Action(c->Id) : nullptr;
        if (a && a->text().remove('&') == QString::fromUtf8("Récupérer les données des élèves")) return c->Id;
    }
    return {};
}

template <size_t N> std::string Texte(const ShortString<N>& s) { return win::Cp1252ToUtf8(s.Texte()); }

std::string Date(double d) {
    if (d <= 0) return "-";
    int32_t a = 0, m = 0, j = 0;
    DecoderDate(d, a, m, j);
    std::ostringstream s;
    s << j << "/" << m << "/" << a;
    return s.str();
}

std::string NomClasse(uint32_t numero) {
    if (!numero) return "-";
    const auto c = LireEnregistrement<Classe>(UniteClasses(), numero);
    return c ? Texte(c->Nom) : "?";
}

// What a new school's import leaves in the base, as sorted lines: the named classes and groups, each
// pupil with his birth date, national number, class over the year and guardians record (both
// guardians' names), each group's members.
std::vector<std::string> ContenuEcole() {
    std::vector<std::string> v;
    const CalendrierBase cal = LireCalendrier();
    UniteClasses().Parcourir(0, [&] {
        if (ClasseCourante().Nom.Longueur) v.push_back("classe " + Texte(ClasseCourante().Nom));
        return false;
    });
    UniteGroupes().Parcourir(0, [&] {
        if (GroupeCourant().Nom.Longueur) v.push_back("groupe " + Texte(GroupeCourant().Nom));
        return false;
    });
    UniteEleves().Parcourir(0, [&] {
        const Eleve& e = EleveCourant();
        if (!e.Nom.Longueur) return false;
        const uint32_t numero = StockageNumeroRecordCourant(UniteEleves().Table());
        std::string l = "eleve " + Texte(e.Nom) + " " + Texte(e.Prenom) + " ne le " + Date(e.DateNaissance) + " inscrit " +
                        (e.NumeroNational.Longueur ? Texte(e.NumeroNational) : "-") + " classe " +
                        NomClasse(LireClasseEleveEntreDates(numero, cal.PremierJour, cal.DernierJour));
        if (const auto r = e.Responsables ? LireEnregistrement<Responsables>(UniteResponsables(), e.Responsables) : std::nullopt) {
            for (const BlocResponsable& b : r->R)
                if (b.Nom.Longueur) l += " / " + Texte(b.Nom) + " " + Texte(b.Prenoms) + " " + Texte(b.Adresse1);
        }
        v.push_back(l);
        return false;
    });
    UniteRelationsGroupeEleve().Parcourir(0, [&] {
        const RelationGroupeEleve r = RelationGroupeEleveCourante();
        const auto g = LireEnregistrement<Groupe>(UniteGroupes(), r.Groupe);
        const auto e = LireEnregistrement<Eleve>(UniteEleves(), r.Eleve);
        v.push_back("dans " + (g ? Texte(g->Nom) : std::string("?")) + " " + (e ? Texte(e->Nom) + " " + Texte(e->Prenom) : "?"));
        return false;
    });
    std::sort(v.begin(), v.end());
    return v;
}

std::string Lignes(const std::vector<std::string>& v) {
    std::string t;
    for (const auto& l : v) t += l + "\n";
    return t;
}

// The class of that name; 0 when none.
uint32_t ClasseNommee(const std::string& nom) {
    TPositionSauvee garde(UniteClasses().Table());
    return ClassesPositionnerSurNom(nom) ? NumeroCourant(UniteClasses()) : 0;
}

// A pupil of the base made as the office makes one, in that class (none: nullptr) for the year,
// with that national number (none: nullptr); his record number, 0 when refused.
uint32_t EleveDeLaBase(const char* nom, const char* prenom, const char* classe, double naissance, const char* numero) {
    const uint32_t c = classe ? ClasseNommee(classe) : 0;
    if (classe && !c) return 0;
    if (!CreerEleve(nom, prenom, c, naissance)) return 0;
    const uint32_t e = StockageNumeroRecordCourant(UniteEleves().Table());
    if (numero) {
        Eleve image = EleveCourant();
        image.NumeroNational.Affecter(numero);
        if (!ModifierEleve(image, false)) return 0;
    }
    return e;
}

// The centre of a list's data row (from 1), first column.
QPoint CentreLigneListe(TVyxStringList* l, int ligne, int colonne = 0) {
    vcl::TRect r;
    l->RectangleCellule(colonne, l->FixedRows() + ligne - 1, r);
    return {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2};
}

class ImportExtraitElevesFenetre : public essai_demo::FenetreSurDemo {
public:
    // the build's save and the file choices are answered by the test
    ::essai::GardeCrochet<CoquillePourDonnees> coquille_{CoquilleDonnees};
    // a teacher's login asks at the next opening otherwise
    ::essai::GardeCrochet<bool> choixEnseignant_{ChoixEntreeEnseignant}, motDePasseALOuverture_{MotDePasseALOuverture};
    QTemporaryDir extrait{QDir::tempPath() + "/tavelin-import-eleves-XXXXXX"};

    // The extract's folder, remembered as the import's folder: in "eleves", the fixture's seven files,
    // the guardians file as the only item of Responsables.zip instead of its XML, and a text file the
    // dialog passes over; in "autre", a pupils file of another establishment and nomenclatures of
    // another day.
    void CopierExtrait() {
        ASSERT_TRUE(extrait.isValid());
        const QDir source(QStringLiteral(TVL_SOURCE_DIR "/tests/data/eleves"));
        const QStringList xml = source.entryList({"*.xml"}, QDir::Files);
        ASSERT_EQ(xml.size(), 7) << source.path().toStdString();
        QDir racine(extrait.path());
        ASSERT_TRUE(racine.mkpath("eleves") && racine.mkpath("autre"));
        const QDir eleves(racine.filePath("eleves")), autre(racine.filePath("autre"));
        for (const QString& n : xml) ASSERT_TRUE(QFile::copy(source.filePath(n), eleves.filePath(n))) << n.toStdString();
        ASSERT_TRUE(QFile::copy(source.filePath("Nomenclatures.xml"), autre.filePath("Nomenclatures.xml")));
        ASSERT_NO_FATAL_FAILURE(Remplacer(autre.filePath("Nomenclatures.xml"), "<DATE_EXPORT>03/09/2026<", "<DATE_EXPORT>02/09/2026<"));
        ASSERT_TRUE(QFile::copy(source.filePath("Eleves.xml"), autre.filePath("Eleves.xml")));
        ASSERT_NO_FATAL_FAILURE(Remplacer(autre.filePath("Eleves.xml"), "<UAJ>0990001X<", "<UAJ>0990002Y<"));
        zip::EcrireArchive(eleves.filePath("Responsables.zip").toStdString(),
                           {{eleves.filePath("Responsables.xml").toStdString(), "Responsables.xml"}});
        ASSERT_TRUE(QFile::remove(eleves.filePath("Responsables.xml")));
        QFile notes(eleves.filePath("lisez-moi.txt"));
        ASSERT_TRUE(notes.open(QIODevice::WriteOnly));
        notes.write("pas un extrait\n");
        notes.close();
        zip::LecteurArchive archive(eleves.filePath("Responsables.zip").toStdString());
        ASSERT_EQ(archive.Entrees().size(), 1u);
        EXPECT_EQ(archive.Entrees()[0].Nom, "Responsables.xml");
        EcrireParametreSession(kSessionImportSconet, QDir::toNativeSeparators(extrait.path()).toStdString());
    }
    // The demonstration base's school holds 6A and 6B: its extract names its second class "6EME B",
    // which the matching form gives to 6B, and places MARTIN Hugo there; it holds a fifth pupil,
    // ROCHER Anaïs, without a class.
    void AdapterExtraitALaDemo() {
        const QDir eleves(QDir(extrait.path()).filePath("eleves"));
        ASSERT_NO_FATAL_FAILURE(Remplacer(eleves.filePath("Structures.xml"), "<CODE_STRUCTURE>6B</CODE_STRUCTURE>", "<CODE_STRUCTURE>6EME B</CODE_STRUCTURE>"));
        ASSERT_NO_FATAL_FAILURE(Remplacer(eleves.filePath("Structures.xml"), "<DIVISION_APPARTENANCE CODE_STRUCTURE=\"6B\"/>",
                                          "<DIVISION_APPARTENANCE CODE_STRUCTURE=\"6EME B\"/>"));
        ASSERT_NO_FATAL_FAILURE(Remplacer(eleves.filePath("Eleves.xml"), "    </STRUCTURES>",
                                          "      <STRUCTURES_ELEVE ELEVE_ID=\"1002\">\n"
                                          "        <STRUCTURE CODE_STRUCTURE=\"6EME B\" TYPE_STRUCTURE=\"D\"/>\n"
                                          "      </STRUCTURES_ELEVE>\n    </STRUCTURES>"));
        ASSERT_NO_FATAL_FAILURE(Remplacer(eleves.filePath("Eleves.xml"), "    </ELEVES>",
                                          "      <ELEVE ELEVE_ID=\"1005\" NOM=\"ROCHER\" PRENOM=\"Ana\xC3\xAFs\" DATE_NAISS=\"05/05/2014\"/>\n    </ELEVES>"));
    }
    // The one occurrence of a text of the file replaced.
    static void Remplacer(const QString& chemin, const char* avant, const char* apres) {
        QFile f(chemin);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        QByteArray contenu = f.readAll();
        f.close();
        ASSERT_EQ(contenu.count(avant), 1) << chemin.toStdString() << ": " << avant;
        contenu.replace(avant, apres);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(contenu);
    }

    // --- the import dialog, answered as a user does

    // The browser's file list once it shows that many entries of its folder.
    static QModelIndex EntreeDuDossier(TFicheImportSconet* d, const QString& nom) {
        QFileSystemModel* m = d->ModeleFichiers;
        const QModelIndex racine = d->ShellListView1->rootIndex();
        QModelIndex trouve;
        for (int essai = 0; essai < 500 && !trouve.isValid(); ++essai) {
            for (int r = 0; r < m->rowCount(racine); ++r)
                if (m->fileName(m->index(r, 0, racine)) == nom) trouve = m->index(r, 0, racine);
            if (!trouve.isValid()) QTest::qWait(10);
        }
        EXPECT_TRUE(trouve.isValid()) << nom.toStdString() << " in " << d->DossierCourant().toStdString();
        return trouve;
    }
    // A folder of the file list opened by a double click.
    static void OuvrirSousDossier(TFicheImportSconet* d, const QString& nom) {
        const QModelIndex i = EntreeDuDossier(d, nom);
        ASSERT_TRUE(i.isValid());
        QTreeView* v = d->ShellListView1;
        v->scrollTo(i);
        const QPoint centre = v->visualRect(i).center();
        QTest::mouseClick(v->viewport(), Qt::LeftButton, {}, centre);
        QTest::mouseDClick(v->viewport(), Qt::LeftButton, {}, centre);
        QApplication::processEvents();
        ASSERT_TRUE(d->DossierCourant().endsWith("/" + nom)) << d->DossierCourant().toStdString();
    }
    // Every entry of the folder selected with Ctrl+A once the list holds them, then "Valider la sélection".
    static void ToutValider(TFicheImportSconet* d, int entrees) {
        QTreeView* v = d->ShellListView1;
        const QModelIndex racine = v->rootIndex();
        for (int essai = 0; essai < 500 && d->ModeleFichiers->rowCount(racine) < entrees; ++essai) QTest::qWait(10);
        ASSERT_EQ(d->ModeleFichiers->rowCount(racine), entrees) << d->DossierCourant().toStdString();
        v->setFocus();
        QTest::mouseClick(v->viewport(), Qt::LeftButton, {}, v->visualRect(d->ModeleFichiers->index(0, 0, racine)).center());
        QTest::keyClick(v, Qt::Key_A, Qt::ControlModifier);
        ASSERT_EQ(v->selectionModel()->selectedRows(0).size(), entrees);
        ASSERT_TRUE(d->BtnAssociation->isEnabled());
        QTest::mouseClick(d->BtnAssociation, Qt::LeftButton);
        QApplication::processEvents();
    }
    // The pixels of a cell (its column from 1, its row from 1) drawn red.
    static int Rouges(TFicheImportSconet* d, int colonne, int ligne) {
        TVyxStringList* l = d->ListFichiers;
        vcl::TRect r;
        l->RectangleCellule(colonne - 1, l->FixedRows() + ligne - 1, r);
        const QImage image = l->Client()->grab().toImage();
        int n = 0;
        for (int y = r.Top; y < r.Bottom; ++y)
            for (int x = r.Left; x < r.Right; ++x) {
                const QColor c = image.pixelColor(x, y);
                n += c.red() > 150 && c.green() < 90 && c.blue() < 90;
            }
        return n;
    }
    // The hint of a cell, the mouse moved over it. The mouse without a button goes where the cursor
    // is put: over the dialog, moved off the main window first as a user drags it aside.
    static std::string Bulle(TFicheImportSconet* d, int colonne, int ligne) {
        TVyxStringList* l = d->ListFichiers;
        vcl::TRect r;
        l->RectangleCellule(colonne - 1, l->FixedRows() + ligne - 1, r);
        QTest::mouseMove(l->Client(), QPoint(1, 1));
        QTest::mouseMove(l->Client(), QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2));
        return l->Hint();
    }
    static std::string CheminDeLigne(TFicheImportSconet* d, int ligne) {
        const TFichierXMLSconet* f = d->FichierDeLigne(ligne);
        return f && TFicheImportSconet::Choisi(f) ? (f->CheminOrigine.empty() ? f->Chemin : f->CheminOrigine) : std::string();
    }

    // The dialog as a user goes through it: the pupils of another establishment and the
    // nomenclatures of another day taken from "autre", refused by their red cells and the message;
    // back, then every file of "eleves" taken (the archive's item among them, the text file passed
    // over); "Importer".
    void RepondreDialogue(TFicheImportSconet* d, const std::string& qui) {
        const QString racine = QDir::cleanPath(extrait.path());
        EXPECT_EQ(d->DossierCourant(), racine) << "the folder of the last import";
        EXPECT_FALSE(d->BoutonCharger->isEnabled());
        EXPECT_TRUE(d->CBImporterNouvellesDonnees->Checked() && d->CBMiseAJour->Checked());
        for (int l = 1; l <= TFicheImportSconet::kLignes; ++l) EXPECT_EQ(CheminDeLigne(d, l), "") << l;

        ASSERT_NO_FATAL_FAILURE(OuvrirSousDossier(d, "autre"));
        titres.clear();
        ASSERT_NO_FATAL_FAILURE(ToutValider(d, 2));
        ASSERT_EQ(titres.size(), 1u);
        EXPECT_EQ(titres[0].second, TraduireCle("EcnImportSconetFichiersIncorrects"));
        EXPECT_NE(titres[0].first.find(TraduireCle("EcnImportSconetEtablissementsDifferents")), std::string::npos) << titres[0].first;
        EXPECT_NE(titres[0].first.find(TraduireCle("EcnImportSconetDatesDifferentes")), std::string::npos) << titres[0].first;
        EXPECT_EQ(d->Incoherences(), TFicheImportSconet::kEtablissementsDifferents | TFicheImportSconet::kDatesDifferentes);
        EXPECT_FALSE(d->BoutonCharger->isEnabled());
        // the pupils' and the nomenclatures' rows, their dates and establishments in red
        for (int ligne : {1, 4}) {
            EXPECT_EQ(QFileInfo(win::ToQString(CheminDeLigne(d, ligne))).dir().dirName(), "autre") << ligne;
            EXPECT_GT(Rouges(d, 3, ligne), 0) << ligne;
            EXPECT_GT(Rouges(d, 4, ligne), 0) << ligne;
        }
        EXPECT_EQ(Rouges(d, 2, 1), 0);
        test::SauverImage(d, "import-extrait-dialogue-incoherent-" + qui);

        QTest::mouseClick(d->SBBack, Qt::LeftButton);
        QApplication::processEvents();
        EXPECT_EQ(d->DossierCourant(), racine);
        ASSERT_NO_FATAL_FAILURE(OuvrirSousDossier(d, "eleves"));
        titres.clear();
        ASSERT_NO_FATAL_FAILURE(ToutValider(d, 8));
        EXPECT_TRUE(titres.empty()) << titres.front().first;
        EXPECT_EQ(d->Incoherences(), 0);
        const QDir eleves(racine + "/eleves");
        const char* attendus[] = {"Eleves.xml", "Responsables.zip", "Structures.xml", "Nomenclatures.xml",
                                  "Commun.xml", "Etablissements.xml", "Geographie.xml"};
        for (int l = 1; l <= TFicheImportSconet::kLignes; ++l) {
            EXPECT_EQ(QDir::cleanPath(win::ToQString(CheminDeLigne(d, l))), eleves.filePath(attendus[l - 1])) << l;
            EXPECT_EQ(Rouges(d, 3, l), 0) << l;
            EXPECT_EQ(Rouges(d, 4, l), 0) << l;
        }
        // the archive's item read from a folder of its own, not beside the archive
        const TFichierXMLSconet* responsables = d->FichierDeLigne(2);
        ASSERT_NE(responsables, nullptr);
        EXPECT_TRUE(QFileInfo::exists(win::ToQString(responsables->Chemin)));
        EXPECT_NE(QFileInfo(win::ToQString(responsables->Chemin)).absolutePath(), eleves.path());
        EXPECT_FALSE(QFileInfo::exists(eleves.filePath("Responsables.xml")));
        d->move(f->frameGeometry().right() + 20, 0);
        QApplication::processEvents();
        // the file column's hint is the whole path chosen; the guardians' date says what they need
        EXPECT_EQ(QDir::cleanPath(win::ToQString(Bulle(d, 2, 1))), eleves.filePath("Eleves.xml"));
        EXPECT_EQ(Bulle(d, 3, 2), TraduireCle("EcnImportSconetHintResponsables"));
        EXPECT_TRUE(d->BoutonCharger->isEnabled());
        test::SauverImage(d, "import-extrait-dialogue-" + qui);
        QTest::mouseClick(d->BoutonCharger, Qt::LeftButton);
    }

    // the messages shown, with their titles
    std::vector<std::pair<std::string, std::string>> titres;

    // --- the pupils list and the pupil file, as the office reads them

    static std::string Cellules(QTableWidget* t) {
        std::string texte;
        for (int r = 0; r < t->rowCount(); ++r) {
            std::string ligne;
            for (int c = 0; c < t->columnCount(); ++c)
                if (t->item(r, c) && !t->item(r, c)->text().isEmpty()) ligne += (ligne.empty() ? "" : " ") + t->item(r, c)->text().toStdString();
            if (!ligne.empty()) texte += (texte.empty() ? "" : " / ") + ligne;
        }
        return texte;
    }
    static std::string Legende(const TVyxPanel* p) { return win::Cp1252ToUtf8(p->Caption()); }
    // The pupil clicked in the pupils list, his file opened by its button: what its identity and
    // guardians tabs show, one line a field; a picture of each tab.
    std::vector<std::string> FicheDeLEleve(uint32_t eleve, const std::string& image) {
        std::vector<std::string> v;
        Page(kPageEleves);
        EXPECT_NE(FicheListeEleves(), nullptr);
        if (!FicheListeEleves()) return v;
        const std::vector<uint32_t> lignes = essai_demo::LignesListeEleves();
        const auto it = std::find(lignes.begin(), lignes.end(), eleve);
        EXPECT_NE(it, lignes.end()) << "the pupil listed";
        if (it == lignes.end()) return v;
        TVyxSortedStringList* l = FicheListeEleves()->ListeEleves;
        const int rang = l->Liste->FixedRows() + int(it - lignes.begin());
        l->Liste->EcrirePremiereLigneVisible(rang);
        vcl::TRect r;
        l->RectangleCellule(0, rang, r);
        QTest::mouseClick(l->Liste->Client(), Qt::LeftButton, {}, QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2));
        essai_coquille::TournerJusquAOisivete();
        EXPECT_EQ(SelectionRessources[kVueRessourceEleves].Nombre(), 1u);
        test::SauverImage(f, image + "-liste");
        EXPECT_NE(FicheAffichageDonneeEleve(), nullptr);
        if (!FicheAffichageDonneeEleve()) return v;
        QTest::mouseClick(FicheAffichageDonneeEleve()->BtnAfficherInfosEleves, Qt::LeftButton);
        essai_coquille::TournerJusquAOisivete();
        TFicheAffichageInfosEleveIdent* id = essai_coquille::MontrerPageIdentiteEleve();
        EXPECT_NE(id, nullptr);
        if (!id) return v;
        v.push_back("nom " + Legende(id->VyxPanelNom) + " " + Legende(id->VyxPanelPrenoms) + " " + Legende(id->VyxPanelPrenom2));
        v.push_back("naissance " + Legende(id->VyxPanelDateNaissance) + " numero " + Legende(id->VyxPanelNumeroNational));
        v.push_back("adresse " + Legende(id->VyxPanelAdresse1) + " " + Legende(id->VyxPanelCP1) + " " + Legende(id->VyxPanelVille1));
        v.push_back("classes " + Cellules(id->ListeClasses) + " groupes " + Cellules(id->ListeGroupes));
        v.push_back("options " + Cellules(id->ListeOptions));
        v.push_back("an dernier " + id->CBClasseAP->currentText().toStdString() + " " + id->CBEtablissementAP->currentText().toStdString() + " " +
                    id->CBFormationAP->currentText().toStdString());
        test::SauverImage(f, image + "-identite");
        TFicheAffichageInfosEleve* fiche = FicheAffichageInfosEleve();
        if (fiche && fiche->OngletVisible(kFicheResponsables)) {
            essai_demo::CliquerOngletFiche(fiche, kFicheResponsables);
            if (TFicheAffichageInfosEleveResp* resp = FicheAffichageInfosEleveResp()) {
                for (int i = 0; i < 2; ++i) {
                    const auto& b = resp->R[i];
                    v.push_back("responsable " + std::to_string(i + 1) + " " + b.CBCivilite->currentText().toStdString() + " " +
                                Legende(b.VyxPanelNom) + " " + Legende(b.VyxPanelPrenoms) + " " + Legende(b.VyxPanelAdresse[0]) + " " +
                                Legende(b.VyxPanelCP) + " " + b.MaskPortable->text().toStdString() + " " +
                                b.CBCategorieSociale->currentText().toStdString());
                }
                for (int i = 0; i < 3; ++i)
                    v.push_back("contact " + std::to_string(i + 1) + " " + Legende(resp->VyxPanelPersonne[i]) + " " +
                                resp->MaskPerso[i]->text().toStdString() + " " + resp->MaskProf[i]->text().toStdString());
            }
            test::SauverImage(f, image + "-responsables");
            essai_demo::CliquerOngletFiche(fiche, kFicheIdentite);
        } else {
            ADD_FAILURE() << "no guardians tab";
        }
        return v;
    }

    // --- the whole import, each screen answered by the scenario's step for it

    struct Scenario {
        std::function<void(TFicheImportSconet*)> Dialogue;
        std::function<void(TFicheCorrespondanceVyx*)> Ressources;
        std::function<void(TFicheCorrespondanceEleve*)> Eleves;
        std::function<void(TFicheMAJClassePostImport*)> Changements;
    };
    // What the import showed: the screens in their order, the report's rows, the printout's text.
    struct Vu {
        std::vector<std::string> Ecrans;
        std::vector<std::string> Bilan;
        std::string Impression;
    };
    // The command clicked; the report's rows read, pictured, printed to a PDF read back, and closed.
    Vu Importer(const Scenario& sc, const std::string& qui) {
        Vu vu;
        const std::string pdf = dossier.filePath("bilan-impression.pdf").toStdString();
        test::Repondeur<TFicheImportSconet> dialogue([&](TFicheImportSconet* d) {
            vu.Ecrans.push_back("dialogue");
            sc.Dialogue(d);
        });
        test::Repondeur<TFicheCorrespondanceVyx> ressources([&](TFicheCorrespondanceVyx* c) {
            vu.Ecrans.push_back(c->Genre() == kFicheCorrespondanceClasses ? "classes" : "groupes");
            test::SauverImage(c, std::string("import-extrait-correspondance-") + vu.Ecrans.back() + "-" + qui);
            if (sc.Ressources) sc.Ressources(c);
            else QTest::mouseClick(c->BoutonValider, Qt::LeftButton);
        });
        test::Repondeur<TFicheCorrespondanceEleve> eleves([&](TFicheCorrespondanceEleve* c) {
            vu.Ecrans.push_back("eleves");
            test::SauverImage(c, "import-extrait-propositions-" + qui);
            if (sc.Eleves) sc.Eleves(c);
            else QTest::mouseClick(c->BtnValider, Qt::LeftButton);
        });
        test::Repondeur<TFicheMAJClassePostImport> changements([&](TFicheMAJClassePostImport* c) {
            vu.Ecrans.push_back("changements");
            test::SauverImage(c, "import-extrait-changements-" + qui);
            if (sc.Changements) sc.Changements(c);
            else QTest::mouseClick(c->BtnValider, Qt::LeftButton);
        });
        test::Repondeur<TFicheBilanImport> bilan([&](TFicheBilanImport* b) {
            vu.Ecrans.push_back("bilan");
            for (int l = 0; l < b->Liste->rowCount(); ++l) vu.Bilan.push_back(win::Cp1252ToUtf8(b->TexteLigne(l)));
            test::SauverImage(b, "import-extrait-bilan-" + qui);
            bool imprime = false;
            test::Repondeur<TFicheImpBilanImport> impression([&](TFicheImpBilanImport* fi) {
                imprime = true;
                essai_demo::ApercuEnPdfPuisFermer(fi, pdf);
            });
            QTest::mouseClick(b->BtnImprimer, Qt::LeftButton);
            EXPECT_TRUE(imprime);
            EXPECT_TRUE(b->isVisible()) << "the report stays open after its printout";
            QTest::mouseClick(b->BtnFermer, Qt::LeftButton);
        });
        LancerImport();
        if (IsSkipped() || HasFatalFailure()) return vu;
        TVL_ATTENDRE_QUE(!vu.Ecrans.empty() && vu.Ecrans.back() == "bilan");
        essai_coquille::TournerJusquAOisivete();
        if (QFile::exists(QString::fromStdString(pdf))) {
            vu.Impression = test::Poppler("pdftotext", {"-layout", QString::fromStdString(pdf), "-"});
            test::Poppler("pdftoppm", {"-png", "-r", "60", "-f", "1", "-l", "1", "-singlefile", QString::fromStdString(pdf),
                                       ::essai::DossierArtefacts() + "/import-extrait-impression-" + QString::fromStdString(qui)});
        }
        return vu;
    }
    // The report's row that starts with that count's text, as "text n"; empty when absent.
    static std::string Compte(const Vu& vu, const char* cle) {
        const std::string debut = win::Cp1252ToUtf8(TraduireCle(cle)) + " ";
        for (const std::string& l : vu.Bilan)
            if (l.rfind(debut, 0) == 0) return l;
        return {};
    }
    static std::string Compte(const char* cle, int n) { return win::Cp1252ToUtf8(TraduireCle(cle)) + " " + std::to_string(n); }

    // The import's command clicked in the exchanges menu; skipped (with what it waits for) while no
    // module registers it.
    void LancerImport() {
        const std::string id = CommandeImportExtrait();
        if (id.empty()) GTEST_SKIP() << "waits for the exchanges menu's command \"Récupérer les données des élèves\"";
        ASSERT_TRUE(::essai_demo::CliquerCommandeMenu(kMenuEchanges, id.c_str())) << "offered to " << CodeUtilisateurCourant;
    }

    // Whether the exchanges menu offers the import's command (its entry shown and enabled), the menu
    // closed again.
    static bool ImportOffert() {
        const std::string id = CommandeImportExtrait();
        QMenu* m = nullptr;
        QAction* a = ::essai_demo::OuvrirMenuDeCommande(kMenuEchanges, id.c_str(), &m);
        essai_coquille::TournerJusquAOisivete();
        const bool offert = m && m->isVisible() && a && a->isVisible() && a->isEnabled();
        if (m && m->isVisible()) QTest::keyClick(m, Qt::Key_Escape);
        essai_coquille::TournerJusquAOisivete();
        return offert;
    }

    // Messages kept with their titles, answered OK, or No to a question.
    void GarderMessages() {
        ProcAfficherMessage = [this](bool, const std::string& texte, const std::string& titre, uint8_t, uint8_t boutons, QWidget*, bool) {
            messages.push_back(texte);
            titres.emplace_back(texte, titre);
            return int((boutons & mbOK) ? vcl::mrOk : (boutons & mbOui) && oui ? vcl::mrYes : vcl::mrNo);
        };
    }
    // the questions answered Yes while set, No otherwise
    bool oui = false;

    static void Cliquer(QWidget* w) {
        ASSERT_NE(w, nullptr);
        QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(8, w->height() / 2));
    }
};

// The supervisor, an administrator in modification mode, runs the import from the exchanges menu on
// a copy of the demonstration base, which already holds four of the extract's pupils: MARTIN Léa
// by her national number in 5A, MARTIN Hugo by his identity in 4A, and under other first names
// PETIT Noël and ROCHER Anaëlle without a class. The dialog (see RepondreDialogue); the class
// "6EME B" matched to 6B with the mouse, the group created; the proposal of PETIT accepted and that
// of ROCHER refused; the update screen kept open by "Non", then both pupils' changes ticked and
// validated; the report and its printout read back; the pupils list and both MARTIN's files; the
// base saved, opened again and compared.
TEST_F(ImportExtraitElevesFenetre, LAdministrateurImporteLExtraitDepuisLeMenu) {
    ASSERT_NO_FATAL_FAILURE(OuvrirSuperviseur(1280, 800));
    ASSERT_EQ(ModeAcces, kAccesModification);
    ASSERT_TRUE(droits::EstAdministrateur());
    ASSERT_NO_FATAL_FAILURE(CopierExtrait());
    ASSERT_NO_FATAL_FAILURE(AdapterExtraitALaDemo());
    GarderMessages();
    const std::string qui = "demo-administrateur";
    const uint32_t lea = EleveDeLaBase("MARTIN", "L\xE9" "a", "5A", EncoderDate(2014, 2, 14), "099000001AA");
    const uint32_t hugo = EleveDeLaBase("MARTIN", "Hugo", "4A", EncoderDate(2013, 7, 3), nullptr);
    const uint32_t noel = EleveDeLaBase("PETIT", "No\xEBl", nullptr, EncoderDate(2014, 1, 1), nullptr);
    const uint32_t rocher = EleveDeLaBase("ROCHER", "Ana\xEBlle", nullptr, EncoderDate(2014, 5, 5), nullptr);
    ASSERT_TRUE(lea && hugo && noel && rocher);
    const uint32_t eleves = UniteEleves().Compter();
    const uint32_t sixiemeB = ClasseNommee("6B");
    ASSERT_NE(sixiemeB, 0u);

    Scenario sc;
    sc.Dialogue = [&](TFicheImportSconet* d) { RepondreDialogue(d, qui); };
    std::vector<std::string> propositions, changements;
    sc.Ressources = [&](TFicheCorrespondanceVyx* c) {
        if (c->Genre() == kFicheCorrespondanceClasses) {
            ASSERT_EQ(c->NombreLignes(), 1);
            ASSERT_TRUE(c->AllerALigne(1));
            EXPECT_EQ(c->LigneCourante().Nom.Texte(), "6EME B");
            // the selection dialog on the row, 6B chosen in it
            test::Repondeur<TFicheSelection> choix([&](TFicheSelection* sel) {
                TVyxStringList* l = sel->ListeSelection->Liste;
                const int ligne = PositionElementSelection(sixiemeB);
                ASSERT_GT(ligne, 0);
                QTest::mouseClick(l->Client(), Qt::LeftButton, {}, CentreLigneListe(l, ligne));
                QTest::mouseClick(sel->BoutonValider, Qt::LeftButton, {}, sel->BoutonValider->rect().center());
            });
            TVyxStringList* l = c->ListeCorrespondance->Liste;
            QTest::mouseDClick(l->Client(), Qt::LeftButton, {}, CentreLigneListe(l, 1));
            QApplication::processEvents();
            ASSERT_TRUE(c->AllerALigne(1));
            EXPECT_EQ(c->LigneCourante().Entite, sixiemeB);
            test::SauverImage(c, "import-extrait-correspondance-classes-choisie-" + qui);
        }
        QTest::mouseClick(c->BoutonValider, Qt::LeftButton, {}, c->BoutonValider->rect().center());
    };
    sc.Eleves = [&](TFicheCorrespondanceEleve* c) {
        QTableWidget* l = c->Liste;
        for (int r = 0; r < l->rowCount(); ++r) {
            std::string t;
            for (int k = 0; k < l->columnCount(); ++k)
                if (l->item(r, k) && k != TFicheCorrespondanceEleve::kColonneOuiNon) t += win::FromQString(l->item(r, k)->text()) + "|";
            if (QTableWidgetItem* marque = l->item(r, TFicheCorrespondanceEleve::kColonneOuiNon))
                t += marque->data(Qt::UserRole).toInt() ? "Oui" : "Non";
            propositions.push_back(win::Cp1252ToUtf8(t));
        }
        // another first name is never taken by default (it may be a twin): PETIT's row accepted with
        // the mouse on its mark, ROCHER's left refused
        for (int r = 0; r < l->rowCount(); ++r)
            if (l->item(r, 1) && l->item(r, 1)->text() == "PETIT") {
                QTest::mouseClick(l->viewport(), Qt::LeftButton, {},
                                  l->visualItemRect(l->item(r, TFicheCorrespondanceEleve::kColonneOuiNon)).center());
            }
        test::SauverImage(c, "import-extrait-propositions-reglees-" + qui);
        QTest::mouseClick(c->BtnValider, Qt::LeftButton);
    };
    bool resteOuvert = false;
    sc.Changements = [&](TFicheMAJClassePostImport* c) {
        for (int r = 0; r < c->Liste->rowCount(); ++r) changements.push_back(win::Cp1252ToUtf8(c->TexteLigne(r)));
        // "Non" to its question keeps the screen open, nothing applied
        QTest::mouseClick(c->BtnValider, Qt::LeftButton);
        resteOuvert = c->isVisible();
        // each MARTIN's heading row ticked with the mouse in its first column
        for (int r = 0; r < c->Liste->rowCount(); ++r)
            if (c->TexteLigne(r).find("MARTIN") != std::string::npos) {
                QTableWidget* l = c->Liste;
                QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualRect(l->model()->index(r, 0)).center());
            }
        test::SauverImage(c, "import-extrait-changements-choisis-" + qui);
        oui = true;
        QTest::mouseClick(c->BtnValider, Qt::LeftButton);
        oui = false;
    };
    const Vu vu = Importer(sc, qui);
    if (IsSkipped() || HasFatalFailure()) return;
    ASSERT_FALSE(vu.Ecrans.empty());
    EXPECT_EQ(vu.Ecrans.front(), "dialogue");
    EXPECT_EQ(vu.Ecrans.back(), "bilan");
    EXPECT_EQ(Lignes(vu.Ecrans), Lignes({"dialogue", "classes", "groupes", "eleves", "changements", "bilan"}));
    EXPECT_TRUE(resteOuvert) << "No to the update screen's question keeps it open";
    EXPECT_EQ(UniteEleves().Compter(), eleves + 2) << "DURAND Zoé new, ROCHER Anaïs refused as ROCHER Anaëlle: two pupils made";
    // the proposals in the screen's order: the file's identity, then the base pupil's
    EXPECT_EQ(Lignes(propositions), Lignes({"|PETIT|Noé|01/01/2014|PETIT|Noël|01/01/2014|Non",
                                            "|ROCHER|Anaïs|05/05/2014|ROCHER|Anaëlle|05/05/2014|Non"}));
    EXPECT_EQ(Lignes(changements), Lignes({"[ ] MARTIN Léa", "Classe 5A | Classe 6A", "- | Groupe 6ANG1", "[ ] MARTIN Hugo",
                                           "Classe 4A | Classe 6B"}));
    const std::pair<const char*, int> comptes[] = {
        {"EcnBilanImportElevesCrees", 2},         {"EcnBilanImportElevesMisAJour", 3},
        {"EcnBilanImportPropositions", 2},        {"EcnBilanImportPropositionsAcceptees", 1},
        {"EcnBilanImportPropositionsRefusees", 1}, {"EcnBilanImportClassesAppariees", 1},
        {"EcnBilanImportClassesCreees", 0},       {"EcnBilanImportGroupesCrees", 1},
        {"EcnBilanImportChangementsAppliques", 3}, {"EcnBilanImportChangementsRefuses", 0},
        {"EcnBilanImportResponsablesCrees", 1}, {"EcnBilanImportResponsablesReecrits", 0},
    };
    for (const auto& [cle, n] : comptes) EXPECT_EQ(Compte(vu, cle), Compte(cle, n)) << Lignes(vu.Bilan);
    // the guardian whose pupil the file does not hold, named in the report with the file the user
    // chose (the archive), never the extracted copy, and its line
    EXPECT_TRUE(std::any_of(vu.Bilan.begin(), vu.Bilan.end(), [](const std::string& l) {
        return l.find("TEMOIN") != std::string::npos && l.find("Responsables.zip") != std::string::npos;
    })) << Lignes(vu.Bilan);
    EXPECT_FALSE(std::any_of(vu.Bilan.begin(), vu.Bilan.end(), [](const std::string& l) {
        return l.find("Responsables.xml") != std::string::npos;
    })) << Lignes(vu.Bilan);
    // the printout: the report's rows as it shows them, then the two pupils made and the base's
    // pupils the extract does not hold, the refused proposal's pupil among them, none of those it
    // updated
    const std::string& p = vu.Impression;
    for (const std::string& l : vu.Bilan)
        if (l.find(" | ") == std::string::npos) {
            EXPECT_NE(p.find(l), std::string::npos) << l << "\n" << p;
        }
    for (const char* attendu : {"Nouveaux élèves : 2", "DURAND Zoé", "ROCHER Anaïs", "absents de l'extraction : 176", "ROCHER Anaëlle",
                                "LAMBERT Léa"})
        EXPECT_NE(p.find(attendu), std::string::npos) << attendu << "\n" << p;
    // the report's rows may name them; the lists after it do not
    const std::string listes = p.substr(std::min(p.size(), p.find("Nouveaux élèves : 2")));
    for (const char* absent : {"MARTIN Léa", "MARTIN Hugo", "PETIT"})
        EXPECT_EQ(listes.find(absent), std::string::npos) << absent << "\n" << listes;

    // the pupils list and the files of the two MARTIN
    const std::vector<std::string> fiches[2] = {FicheDeLEleve(lea, "import-extrait-fiche-lea-" + qui),
                                                FicheDeLEleve(hugo, "import-extrait-fiche-hugo-" + qui)};
    const std::string lues[2] = {Lignes(fiches[0]), Lignes(fiches[1])};
    for (const char* attendu : {"nom MARTIN Léa Anne\n", "naissance 14/02/2014 numero 099000001AA\n",
                                "adresse 4 rue des Jumeaux 99100 SAINT-ESSAI\n", "classes 5A ", " / 6A ", "groupes 6ANG1 ",
                                "options Option 1 AGL1 Anglais LV1 / Option 2 /", "an dernier CM2 A "})
        EXPECT_NE(lues[0].find(attendu), std::string::npos) << attendu << "\n" << lues[0];
    for (const char* attendu : {"nom MARTIN Hugo \n", "classes 4A ", " / 6B ", "responsable 2  ESSAI Marc 2 allée des Tuteurs 99100"})
        EXPECT_NE(lues[1].find(attendu), std::string::npos) << attendu << "\n" << lues[1];

    ASSERT_TRUE(::essai_demo::CliquerCommandeMenu("MenuFichier", "CmdEnregistrer"));
    ASSERT_TRUE(FermerBaseApresConfirmation());
    essai_coquille::TournerJusquAOisivete();
    ASSERT_TRUE(OuvrirBase(Base(), false)) << (messages.empty() ? "" : messages.back());
    essai_coquille::TournerJusquAOisivete();
    EXPECT_EQ(UniteEleves().Compter(), eleves + 2);
    EXPECT_EQ(Lignes(FicheDeLEleve(lea, "import-extrait-fiche-lea-relue-" + qui)), lues[0]);
    EXPECT_EQ(Lignes(FicheDeLEleve(hugo, "import-extrait-fiche-hugo-relue-" + qui)), lues[1]);
}

// A new school: no base open, the start screen's button opens the construction assistant, whose
// empty-base way builds the base (its establishment and school year asked, then saved); the extract
// imported into it from the exchanges menu; after a save and a new opening its classes, groups,
// pupils and guardians are there as the import left them.
TEST_F(ImportExtraitElevesFenetre, UneNouvelleEcoleParLaBaseVidePuisLImport) {
    ASSERT_NO_FATAL_FAILURE(OuvrirSuperviseur(1280, 800));
    ASSERT_NO_FATAL_FAILURE(CopierExtrait());
    GarderMessages();
    // the pictures' names say with which rights they were taken
    const std::string qui = "ecole-administrateur";
    const std::string chemin = dossier.filePath("Ecole.TVL").toStdString();
    CoquilleDonnees.ChoisirFichierEnregistrement = [chemin](const std::string&, const std::string&, const std::string&) {
        return std::optional<std::string>(chemin);
    };
    std::vector<std::string> vus;
    test::Repondeur<TFicheAssistantConstructionBase> assistant([&](TFicheAssistantConstructionBase* a) {
        vus.push_back("assistant");
        // another way looked at first, then the empty base chosen with the mouse
        Cliquer(a->RBConstructionAnneePrec);
        EXPECT_TRUE(a->RBConstructionAnneePrec->isChecked());
        Cliquer(a->RBConstructionBaseVide);
        EXPECT_TRUE(a->RBConstructionBaseVide->isChecked());
        EXPECT_EQ(a->VoieChoisie(), kVoieBaseVide);
        QApplication::processEvents();
        test::SauverImage(a, "import-extrait-assistant-base-vide-" + qui);
        QTest::mouseClick(a->BtnConstruire, Qt::LeftButton);
    });
    test::Repondeur<TFicheParamGeneraux> parametres([&](TFicheParamGeneraux* d) {
        vus.push_back("parametres");
        QTest::mouseClick(d->BtnFermer, Qt::LeftButton);
    });
    ASSERT_TRUE(FermerBaseApresConfirmation());
    essai_coquille::TournerJusquAOisivete();
    ASSERT_FALSE(BaseChargee());
    QTest::mouseClick(f->Logo->ButtonCreerBase, Qt::LeftButton);
    essai_coquille::TournerJusquAOisivete();
    TVL_ATTENDRE_QUE(BaseChargee());
    ASSERT_TRUE(BaseChargee());
    ASSERT_FALSE(vus.empty());
    EXPECT_EQ(vus.front(), "assistant");
    EXPECT_EQ(EntreeCourante()->NomFichier(), "Ecole.TVL");
    EXPECT_EQ(UniteEleves().Compter(), 0u) << "an empty base";
    ASSERT_EQ(ModeAcces, kAccesModification);
    ASSERT_TRUE(droits::AutoriseImportAdministratif()) << "the supervisor may import into the new base";
    // the extract's year: its pupils enter on 1/9/2026
    const CalendrierBase annee = LireCalendrier();
    EXPECT_LE(annee.PremierJour, EncoderDate(2026, 9, 1));
    EXPECT_GE(annee.DernierJour, EncoderDate(2027, 6, 30));
    test::SauverImage(f, "import-extrait-nouvelle-base-" + qui);

    Scenario sc;
    sc.Dialogue = [&](TFicheImportSconet* d) {
        // the folder of the last import, its "eleves" folder taken whole
        ASSERT_NO_FATAL_FAILURE(OuvrirSousDossier(d, "eleves"));
        ASSERT_NO_FATAL_FAILURE(ToutValider(d, 8));
        QTest::mouseClick(d->BoutonCharger, Qt::LeftButton);
    };
    int creees = 0;
    sc.Ressources = [&](TFicheCorrespondanceVyx* c) {
        // nothing in the base to match: each class and group is created as the form proposes
        creees += c->NombreLignes();
        QTest::mouseClick(c->BoutonValider, Qt::LeftButton, {}, c->BoutonValider->rect().center());
    };
    std::vector<std::string> changements;
    sc.Changements = [&](TFicheMAJClassePostImport* c) {
        for (int r = 0; r < c->Liste->rowCount(); ++r) changements.push_back(win::Cp1252ToUtf8(c->TexteLigne(r)));
        QTest::mouseClick(c->BtnToutSelectionner, Qt::LeftButton);
        oui = true;
        QTest::mouseClick(c->BtnValider, Qt::LeftButton);
        oui = false;
    };
    const Vu vu = Importer(sc, qui);
    if (IsSkipped() || HasFatalFailure()) return;
    ASSERT_FALSE(vu.Ecrans.empty());
    EXPECT_EQ(vu.Ecrans.front(), "dialogue");
    EXPECT_EQ(vu.Ecrans.back(), "bilan");
    // nobody in the base: no proposal; the two classes and the group made by the form; the new
    // pupil's group shown on the update screen, ticked and validated; every pupil of the extract on
    // the left of the printout, nobody on its right
    EXPECT_EQ(Lignes(vu.Ecrans), Lignes({"dialogue", "classes", "groupes", "changements", "bilan"}));
    EXPECT_EQ(creees, 3);
    EXPECT_EQ(Lignes(changements), Lignes({"[ ] MARTIN Léa", "- | Groupe 6ANG1"}));
    const std::pair<const char*, int> comptes[] = {
        {"EcnBilanImportElevesCrees", 4},     {"EcnBilanImportPropositions", 0},
        {"EcnBilanImportClassesCreees", 2},   {"EcnBilanImportGroupesCrees", 1},
        {"EcnBilanImportResponsablesCrees", 1}, {"EcnBilanImportChangementsAppliques", 1},
    };
    for (const auto& [cle, n] : comptes) EXPECT_EQ(Compte(vu, cle), Compte(cle, n)) << Lignes(vu.Bilan);
    for (const char* attendu : {"Nouveaux élèves : 4", "DURAND Zoé", "MARTIN Hugo", "MARTIN Léa", "PETIT Noé",
                                "Tous les élèves de la base sont dans l'extraction"})
        EXPECT_NE(vu.Impression.find(attendu), std::string::npos) << attendu << "\n" << vu.Impression;
    // the school's classes (last year's among them), group, pupils and guardians
    const std::vector<std::string> importe = ContenuEcole();
    EXPECT_EQ(Lignes(importe), Lignes({"classe 6A", "classe 6B", "classe CM2 A", "dans 6ANG1 MARTIN Léa",
                                       "eleve DURAND Zoé ne le 31/12/2013 inscrit - classe -",
                                       "eleve MARTIN Hugo ne le 3/7/2013 inscrit - classe - / ESSAI Marc 2 allée des Tuteurs",
                                       "eleve MARTIN Léa ne le 14/2/2014 inscrit 099000001AA classe 6A",
                                       "eleve PETIT Noé ne le 1/1/2014 inscrit - classe -", "groupe 6ANG1"}));
    ASSERT_TRUE(::essai_demo::CliquerCommandeMenu("MenuFichier", "CmdEnregistrer"));
    ASSERT_TRUE(FermerBaseApresConfirmation());
    essai_coquille::TournerJusquAOisivete();
    ASSERT_TRUE(OuvrirBase(chemin, false)) << (messages.empty() ? "" : messages.back());
    essai_coquille::TournerJusquAOisivete();
    EXPECT_EQ(Lignes(ContenuEcole()), Lignes(importe));
}

// A teacher logged in at the teacher's entry is not offered the import, which the supervisor is.
TEST_F(ImportExtraitElevesFenetre, NiLEnseignant) {
    ::essai::ConnexionNotes connexion;
    ASSERT_TRUE(connexion.Connecter(::essai::kSuperviseur));
    ASSERT_NO_FATAL_FAILURE(Ouvrir(1280, 800));
    const std::string id = CommandeImportExtrait();
    if (id.empty()) GTEST_SKIP() << "waits for the exchanges menu's command \"Récupérer les données des élèves\"";
    EXPECT_TRUE(ImportOffert()) << "the supervisor";
    constexpr uint32_t kProfesseur = 2;
    ASSERT_TRUE(::essai::ConnexionNotes::DonnerProfil(kProfesseur));
    ASSERT_TRUE(connexion.DonnerGroupeAuxEnseignants());
    FicheMenus()->ExecuterCommande("CmdEnregistrer", 0);
    ASSERT_TRUE(connexion.Connecter(::essai::kSecretaire));
    ASSERT_TRUE(connexion.ConnecterProfesseur(kProfesseur));
    ASSERT_NO_FATAL_FAILURE(OuvrirDeNouveau(kProfesseur, ""));
    ASSERT_EQ(ProfesseurConnecte, kProfesseur);
    EXPECT_FALSE(RegistreCoquille().Active(id)) << "a teacher";
    EXPECT_FALSE(ImportOffert()) << "a teacher";
}

// Nor is a user of a consultation group, whatever his rights.
TEST_F(ImportExtraitElevesFenetre, NiLaConsultation) {
    static constexpr ::essai::CompteEssai kLecteur{"LEC", "LECTEUR"};
    connexion_.emplace(std::vector<::essai::GroupeEssai>{{kLecteur, "Lecteurs", ngConsultation, ::essai::SeulsDroits({})}});
    ASSERT_TRUE(connexion_->Connecter(kLecteur));
    ASSERT_NO_FATAL_FAILURE(Ouvrir(1280, 800));
    ASSERT_EQ(ModeAcces, kAccesConsultation);
    const std::string id = CommandeImportExtrait();
    if (id.empty()) GTEST_SKIP() << "waits for the exchanges menu's command \"Récupérer les données des élèves\"";
    EXPECT_FALSE(RegistreCoquille().Active(id)) << "consultation";
    EXPECT_FALSE(ImportOffert()) << "consultation";
}

} // namespace import_extrait
} // namespace tvl

namespace tvl {
namespace import_extrait {

// The demonstration base holds, without a class, a pupil whose name differs from the extract's
// DURAND Zoé only by case, beside a homonym born a year earlier: the walk of the pupils and the
// tables after it go to the end whether the proposal is accepted or refused, and the report shows.
class HomonymieALaCasse : public ImportExtraitElevesFenetre {
protected:
    void Importer(bool refuser) {
        ASSERT_NO_FATAL_FAILURE(OuvrirSuperviseur(1280, 800));
        ASSERT_NO_FATAL_FAILURE(CopierExtrait());
        ASSERT_NO_FATAL_FAILURE(AdapterExtraitALaDemo());
        GarderMessages();
        const std::string qui = "demo-administrateur";
        ASSERT_TRUE(EleveDeLaBase("MARTIN", "L\xE9" "a", "5A", EncoderDate(2014, 2, 14), "099000001AA"));
        ASSERT_TRUE(EleveDeLaBase("PETIT", "No\xEBl", nullptr, EncoderDate(2014, 1, 1), nullptr));
        ASSERT_TRUE(EleveDeLaBase("Durand", "Zo\xE9", nullptr, EncoderDate(2013, 12, 31), nullptr));
        ASSERT_TRUE(EleveDeLaBase("DURAND", "Zo\xE9", nullptr, EncoderDate(2012, 12, 31), nullptr));
        const uint32_t sixiemeB = ClasseNommee("6B");
        ASSERT_NE(sixiemeB, 0u);
        Scenario sc;
        sc.Dialogue = [&](TFicheImportSconet* d) { RepondreDialogue(d, qui); };
        sc.Ressources = [&](TFicheCorrespondanceVyx* c) {
            if (c->Genre() == kFicheCorrespondanceClasses) {
                test::Repondeur<TFicheSelection> choix([&](TFicheSelection* sel) {
                    TVyxStringList* l = sel->ListeSelection->Liste;
                    const int ligne = PositionElementSelection(sixiemeB);
                    ASSERT_GT(ligne, 0);
                    QTest::mouseClick(l->Client(), Qt::LeftButton, {}, CentreLigneListe(l, ligne));
                    QTest::mouseClick(sel->BoutonValider, Qt::LeftButton, {}, sel->BoutonValider->rect().center());
                });
                TVyxStringList* l = c->ListeCorrespondance->Liste;
                QTest::mouseDClick(l->Client(), Qt::LeftButton, {}, CentreLigneListe(l, 1));
                QApplication::processEvents();
            }
            QTest::mouseClick(c->BoutonValider, Qt::LeftButton, {}, c->BoutonValider->rect().center());
        };
        std::vector<std::string> proposes;
        sc.Eleves = [&](TFicheCorrespondanceEleve* c) {
            QTableWidget* l = c->Liste;
            for (int r = 0; r < l->rowCount(); ++r) {
                if (!l->item(r, 1)) continue;
                proposes.push_back(win::FromQString(l->item(r, 1)->text()));
                // PETIT Noé under the base's first name Noël: never taken by default, accepted here
                if (l->item(r, 1)->text() == "PETIT")
                    QTest::mouseClick(l->viewport(), Qt::LeftButton, {},
                                      l->visualItemRect(l->item(r, TFicheCorrespondanceEleve::kColonneOuiNon)).center());
                if (refuser && l->item(r, 1)->text() == "DURAND")
                    QTest::mouseClick(l->viewport(), Qt::LeftButton, {},
                                      l->visualItemRect(l->item(r, TFicheCorrespondanceEleve::kColonneOuiNon)).center());
            }
            QTest::mouseClick(c->BtnValider, Qt::LeftButton);
        };
        sc.Changements = [&](TFicheMAJClassePostImport* c) {
            oui = true;
            QTest::mouseClick(c->BtnValider, Qt::LeftButton);
            oui = false;
        };
        const uint32_t eleves = UniteEleves().Compter();
        const Vu vu = ImportExtraitElevesFenetre::Importer(sc, qui + (refuser ? "-durand-refusee" : "-durand-acceptee"));
        if (IsSkipped() || HasFatalFailure()) return;
        EXPECT_EQ(Lignes(vu.Ecrans), Lignes({"dialogue", "classes", "groupes", "eleves", "changements", "bilan"}));
        EXPECT_NE(std::find(proposes.begin(), proposes.end(), "DURAND"), proposes.end()) << Lignes(proposes);
        // refused, the file's DURAND cannot be made beside the base's; accepted, she is the base's
        EXPECT_EQ(UniteEleves().Compter(), eleves + 2) << "MARTIN Hugo and ROCHER Anaïs made\n" << Lignes(vu.Bilan);
    }
};

TEST_F(HomonymieALaCasse, PropositionRefusee) { Importer(true); }
TEST_F(HomonymieALaCasse, PropositionAcceptee) { Importer(false); }

} // namespace import_extrait
} // namespace tvl
