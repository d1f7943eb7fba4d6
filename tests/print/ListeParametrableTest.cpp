// The configurable list of list printouts and its column manager: millimetres on the list's pixels,
// the printed columns and the last one cut at the page's end, widths typed in millimetres, the zone
// following the page; the manager writing the chooser's and the list's changes into the column
// catalogue; and a test printout form (panel, report, configurable list) printed to PDF, closed and
// opened again, with the base's settings written and read back.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QTest>
#include <QTimer>
#include <cctype>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ImpressionEssai.h"
#include "MargesEssai.h"
#include "PagesDessineesEssai.h"
#include "controls/VclDessin.h"
#include "controls/VclSaisie.h"
#include "controls/RegistreCoquille.h"
#include "controls/VclSelec.h"
#include "dialogs/ColonnesListes.h"
#include "objectdb/Traduction.h"
#include "print/engine/GestionnaireColonnes.h"
#include "print/engine/VclQrListeParametrable.h"
#include "print/options/ProprietesImpression.h"
#include "print/panel/VclQrImprimante.h"
#include "tests/tables/EssaiTables.h"

namespace tvl {
namespace {

using namespace vcl;

// 487 pixels wide: a usable width of 477, a zone label of Trunc(477 x 0.8) = 381 pixels, so
// LargeurZonePixels is 380.
constexpr int kLargeurListe = 487;

// Double-clicks a cell of the list and, in the edit that opens in its place, types the text and
// validates with Enter; what the edit showed first in *affiche. False when no edit opened: the
// caller stops there. The timer that waits for the edit dies with the call, so nothing typed here
// can land in a later test.
bool SaisirDansCellule(QWidget* client, QPoint point, const char* saisie, std::string* affiche = nullptr) {
    bool tape = false;
    int essais = 0;
    QTimer attente;
    attente.setInterval(0);
    QObject::connect(&attente, &QTimer::timeout, [&] {
        if (!ChampSaisieSimple || !ChampSaisieSimple->isVisible()) {
            if (++essais >= 1000) attente.stop();
            return;
        }
        attente.stop();
        if (affiche) *affiche = ChampSaisieSimple->text().toStdString();
        ChampSaisieSimple->selectAll();
        QTest::keyClicks(ChampSaisieSimple, saisie);
        QTest::keyClick(ChampSaisieSimple, Qt::Key_Return);
        tape = true;
    });
    attente.start();
    QTest::mouseDClick(client, Qt::LeftButton, Qt::NoModifier, point);
    attente.stop();
    return tape;
}

struct ListeSeule {
    std::unique_ptr<TQRVCLListeParametrable> L = std::make_unique<TQRVCLListeParametrable>();
    int Actualisations = 0;

    explicit ListeSeule(std::vector<int> largeurs = {}) {
        L->SetHauteurLigneListe(24);
        L->SetBounds(0, 0, kLargeurListe, 130);
        L->ActualiserPointeurInfosColonne = [this](QObject*) { ++Actualisations; };
        int n = 0;
        for (int w : largeurs) {
            const std::string nom = "Col" + std::to_string(++n);
            L->Liste->AjouterColonne(
                nom, w, nullptr, nullptr,
                [this](TVyxCustomList* l, int c, int r, TRect& rect, TListVyxDrawState) { L->DessinerTitreColonne(l, c, r, rect); },
                [this](TVyxCustomList* l, int c, int r, TypeToucheDeValidation&, bool& continuer) {
                    bool accepte = false, fin = false;
                    L->SaisirLargeurColonne(l, c, r, accepte, fin);
                    continuer = false;
                },
                "");
        }
        L->CreerFenetre();
    }
};

TEST(ListeParametrable, MillimetresEtColonnesImprimees) {
    ListeSeule e({200, 150, 100});
    ASSERT_EQ(e.L->LargeurZonePixels, 380);
    e.L->DefinirLargeurZone(190);
    EXPECT_EQ(e.Actualisations, 0);  // from 0 mm: nothing to keep
    EXPECT_EQ(e.L->LibelleZone->Caption(), "Zone imprim\xE9" "e : 190 mm");
    EXPECT_EQ(e.L->ListeEnMm(99 + 1), 50);
    EXPECT_EQ(e.L->MmEnListe(20) - 1, 39);
    // 201 + 151 = 352 pixels before the third column: all three printed, the third cut to 28.
    EXPECT_EQ(e.L->NombreColonnesImprimees(), 3);
    EXPECT_DOUBLE_EQ(e.L->DonnerLargeurColonne(1), 201 * 5.0);
    EXPECT_DOUBLE_EQ(e.L->DonnerLargeurColonne(2), 151 * 5.0);
    EXPECT_DOUBLE_EQ(e.L->DonnerLargeurColonne(3), 28 * 5.0);
    EXPECT_DOUBLE_EQ(e.L->DonnerLargeurColonne(4), 0);
    std::string code;
    e.L->DonnerCodeColonne(2, code);
    EXPECT_EQ(code, "Col2");
    EXPECT_EQ(e.L->RangColonneImprimee("Col3"), 3);
    EXPECT_TRUE(e.L->EstColonneImprimee("Col1"));
    EXPECT_FALSE(e.L->EstColonneImprimee("Col9"));

    // A first column wider than the zone is the only one and takes the whole zone.
    e.L->Liste->EcrireLargeurColonne(1, 500);
    EXPECT_EQ(e.L->NombreColonnesImprimees(), 1);
    EXPECT_DOUBLE_EQ(e.L->DonnerLargeurColonne(1), 1900);
    EXPECT_FALSE(e.L->EstColonneImprimee("Col2"));
    EXPECT_EQ(e.L->RangColonneImprimee("Col2"), 0);
}

TEST(ListeParametrable, LaZoneQuiChangeGardeLesMillimetres) {
    ListeSeule e({99, 199});
    e.L->DefinirLargeurZone(190);
    EXPECT_EQ(e.L->Liste->LireLargeurColonne(1), 99);  // the first call keeps the pixels
    e.L->DefinirLargeurZone(277);                       // portrait to landscape
    EXPECT_EQ(e.Actualisations, 1);
    // 50 mm and 100 mm stay 50 and 100 on the wider zone: round(50 x 380 / 277) - 1 = 68.
    EXPECT_EQ(e.L->Liste->LireLargeurColonne(1), 68);
    EXPECT_EQ(e.L->ListeEnMm(68 + 1), 50);
    EXPECT_EQ(e.L->ListeEnMm(e.L->Liste->LireLargeurColonne(2) + 1), 100);
    e.L->DefinirLargeurZone(277);  // the same value changes nothing
    EXPECT_EQ(e.Actualisations, 1);
    // Without a zone in pixels every conversion answers 0.
    e.L->LargeurZonePixels = 0;
    EXPECT_EQ(e.L->ListeEnMm(100), 0);
    EXPECT_EQ(e.L->MmEnListe(100), 0);
    EXPECT_EQ(e.L->NombreColonnesImprimees(), 0);
}

TEST(ListeParametrable, GroupesDeTitre) {
    ListeSeule e({50, 50, 50, 50});
    e.L->DefinirLargeurZone(190);
    e.L->SetNombreLignesTitre(2);
    EXPECT_EQ(e.L->Liste->Liste->FixedRows(), 2);
    EXPECT_EQ(e.L->Liste->Liste->RowCount(), 3);
    TEtendueGroupe t;
    EXPECT_EQ(e.L->DonnerEtendueGroupe("Col2", 0, t), 0);  // no group ever: the single cell
    EXPECT_EQ(t.PremiereColonne, 2);
    EXPECT_EQ(t.DerniereColonne, 2);
    EXPECT_EQ(t.PremiereLigne, 0);
    EXPECT_EQ(t.DerniereLigne, 0);
    e.L->DefinirGroupeTitre("Col2", 7, 0);
    e.L->DefinirGroupeTitre("Col3", 7, 0);
    EXPECT_EQ(e.L->DonnerEtendueGroupe("Col3", 0, t), 7);
    EXPECT_EQ(t.PremiereColonne, 2);
    EXPECT_EQ(t.DerniereColonne, 3);
    // A column with no group in any title row spans both title rows.
    EXPECT_EQ(e.L->DonnerEtendueGroupe("Col4", 1, t), 0);
    EXPECT_EQ(t.PremiereLigne, 0);
    EXPECT_EQ(t.DerniereLigne, 1);
    // A grouped column in a row where it has no group: the single cell.
    EXPECT_EQ(e.L->DonnerEtendueGroupe("Col2", 1, t), 0);
    EXPECT_EQ(t.PremiereLigne, 1);
    EXPECT_EQ(t.DerniereLigne, 1);
}

// The user double-clicks a width cell, types and presses Enter; the table gives what was typed, the
// width expected afterwards (pixels) and the message shown, if any.
TEST(ListeParametrable, LargeurSaisieEnMillimetres) {
    struct Cas {
        const char* saisie;
        int largeur;
        const char* message;
    };
    const Cas cas[] = {
        {"20", 39, nullptr},
        {"1 5", 29, nullptr},  // the space is dropped: 15 mm
        {"0", 99, "VclQrListeParametrableColonneNulle"},
        {"0 0", 99, "VclQrListeParametrableColonneNulle"},
        {"1a", 99, "VclQrListeParametrableColonneEntiere"},
        {"-5", 99, "VclQrListeParametrableColonneEntiere"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.saisie);
        ListeSeule e({99, 60});
        e.L->DefinirLargeurZone(190);
        e.L->show();
        QApplication::setActiveWindow(e.L.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(e.L.get()));
        test::MessagesScriptes messages;
        TVyxStringList* liste = e.L->Liste->Liste;
        TRect r;
        liste->RectangleCellule(0, 1, r);
        std::string affiche;
        ASSERT_TRUE(SaisirDansCellule(liste->Client(), QPoint(r.Left + 20, r.Top + 5), c.saisie, &affiche))
            << "no edit opened on the width";
        EXPECT_EQ(affiche, "50");
        EXPECT_EQ(e.L->Liste->LireLargeurColonne(1), c.largeur);
        if (c.message) {
            ASSERT_EQ(messages.Textes.size(), 1u);
            EXPECT_EQ(messages.Textes[0], TraduireCle(c.message));
            EXPECT_EQ(e.Actualisations, 0);
        } else {
            EXPECT_TRUE(messages.Textes.empty());
            EXPECT_EQ(e.Actualisations, 1);
        }
    }
}

// ---- The column manager over the catalogue -----------------------------------------------------

// The printout kind of the groups (5): a hidden filler and four columns, the group's name compulsory.
struct LigneEssai {
    const char* nom;
    uint8_t drapeaux;
    uint32_t ordre;
    int32_t largeur;
    const char* court;
    const char* libelle;
};
const LigneEssai kGroupes[] = {
    {"ColGroupeBidon", 0, 0, 16, "", ""},
    {"ColGroupeNom", 3, 1, 100, "Nom", "Nom du groupe"},
    {"ColGroupeClasse", 3, 2, 90, "Cl.", "Classe"},
    {"ColGroupeEffectif", 3, 3, 90, "Eff.", "Effectif"},
    {"ColGroupeNotation", 3, 4, 90, "Not.", "Notation"},
};

void PreparerCatalogue(uint8_t drapeauxColonnes = 3) {
    ConstruireCatalogueColonnes();
    for (const LigneEssai& c : kGroupes) {
        ASSERT_TRUE(ChercherColonneListe(5, c.nom)) << c.nom;
        LigneColonneListe& l = LigneCouranteColonnes();
        l.Drapeaux = c.drapeaux ? drapeauxColonnes : 0;
        l.Ordre = c.ordre;
        l.Largeurs[9] = c.largeur;
        l.LibelleCourt.Affecter(c.court);
        l.LibelleLong.Affecter(c.libelle);
        ASSERT_TRUE(StockageModifierRecord(CatalogueColonnesListes));
    }
}

struct LigneLue {
    uint8_t drapeaux;
    uint32_t ordre;
    int32_t largeur;
};
LigneLue Lire(const char* nom) {
    EXPECT_TRUE(ChercherColonneListe(5, nom)) << nom;
    const LigneColonneListe& l = LigneCouranteColonnes();
    return {l.Drapeaux, l.Ordre, l.Largeurs[9]};
}
uint32_t EnregistrementListeParametrable(const char* nom) {
    EXPECT_TRUE(ChercherColonneListe(5, nom));
    return StockageNumeroRecordCourant(CatalogueColonnesListes);
}

std::vector<std::string> Noms(const LongSet& s) {
    std::vector<std::string> noms;
    for (uint32_t i = 1; i <= s.Nombre; ++i) {
        StockageAllerAuRecord(CatalogueColonnesListes, s[i]);
        noms.push_back(LigneCouranteColonnes().Nom.Texte());
    }
    return noms;
}

// The preview list's shown columns, in display order.
std::vector<std::string> Affichees(TQRVCLListeParametrable& l) {
    std::vector<std::string> noms;
    for (int i = 1; i <= l.Liste->Liste->ColCount(); ++i) noms.push_back(l.Liste->LireNomColonneAffichee(i));
    return noms;
}

// A list printout form: the print-settings panel with its report, the configurable list under it,
// the column manager between them and the catalogue.
class FormeListe {
public:
    explicit FormeListe(TProprietes* options = nullptr) : garde_(ImprimantePanneau) {
        ImprimantePanneau.Metriques = [] {
            TMetriquesImprimante m;
            m.LargeurPhysique = 4960, m.HauteurPhysique = 7016, m.DecalageX = 50, m.DecalageY = 50;
            m.ResolutionH = 4860, m.ResolutionV = 6916, m.TailleMmH = 205.7, m.TailleMmV = 292.8;
            return m;
        };
        Fiche.resize(kLargeurListe + 10, 760);
        P = new TQRVCLImprimante(&Fiche);
        P->setGeometry(5, 0, kLargeurListe, 560);
        L = new TQRVCLListeParametrable(&Fiche);
        L->SetBounds(5, 565, kLargeurListe, 150);
        L->SetHauteurLigneListe(24);
        Essai.R.PageOrientation = report::Orientation::Portrait;
        Essai.R.EncadreImpression = false;
        Essai.R.ImprimerTraitSeparation = false;
        P->SetEtat(&Essai.R);
        P->ListeParametrable = L;
        P->SetA_Titre("Liste des groupes");
        P->SetMiseEnPageAffichage(true);
        P->SetMargesAffichage(true);
        P->SetContenu_Affichage(true);
        P->OnClickButton = [this](QObject*, uint32_t b) { Bouton(b); };
        P->CreerFenetre();
        // What the form does when it shows: the manager, the columns of kind 5, the saved options.
        G = std::make_unique<TGestionnaireColonnes>(P->Selection, L->Liste);
        L->Gestionnaire = G.get();
        G->ChargerColonnes(
            5,
            [](TVyxCustomList* l, int c, int, TRect& rect, TListVyxDrawState) {
                const std::string nom = static_cast<TVyxStringList*>(l)->LireNomColonneAffichee(c + 1);
                l->Canvas().Brush.Color = clBtnFace;
                DessinerTexteCellule(l->Canvas(), rect, 2, 0, nom.size() > 9 ? nom.substr(9) : nom, DT_CENTER | DT_VCENTER);
            },
            [this](TVyxCustomList* l, int c, int r, TRect& rect, TListVyxDrawState) { L->DessinerTitreColonne(l, c, r, rect); },
            [this](TVyxCustomList* l, int c, int r, TypeToucheDeValidation&, bool& continuer) {
                bool accepte = false, fin = false;
                L->SaisirLargeurColonne(l, c, r, accepte, fin);
                continuer = false;
            });
        L->CreerFenetre();
        P->ChargerProprietes(options, false);
        Essai.R.OnDefinirColonne = [this](TQRVCLReport& r, TQRVCLBande*& b) {
            b->LibererColonnes();
            if (r.PageEnCours == 0) return;
            for (int32_t i = 1; i <= L->NombreColonnesImprimees(); ++i) {
                std::string code;
                L->DonnerCodeColonne(i, code);
                Largeurs.push_back(L->DonnerLargeurColonne(i));
                b->AjouterColonneMethode(0, 255, L->DonnerLargeurColonne(i),
                                         [this, code](TQRVCLBande& bande, int32_t, const TEtatLigne& etat, TCanvas& canvas,
                                                      TRect& rect) { Cellule(bande, code, etat, canvas, rect); });
            }
        };
        Fiche.show();
        QApplication::setActiveWindow(&Fiche);
        Actif = QTest::qWaitForWindowActive(&Fiche);
    }
    ~FormeListe() {
        L->Gestionnaire = nullptr;
        G.reset();
    }

    void Cellule(TQRVCLBande& bande, const std::string& code, const TEtatLigne& etat, TCanvas& canvas, TRect& rect) {
        std::string texte;
        if (etat.LigneTitre) {
            texte = code.substr(9);  // the name after "ColGroupe", in capitals
            for (char& c : texte) c = char(std::toupper(static_cast<unsigned char>(c)));
            texte = "T" + texte;
        } else if (etat.LigneLue) {
            texte = code.substr(9) + std::to_string(Essai.Courante);
        }
        bande.DessinerCellule(canvas, rect, texte, DT_LEFT | DT_VCENTER, 15, clWhite, 0, clBlack, true);
    }

    void Bouton(uint32_t b) {
        if (b != 2) return;
        Essai.R.TitreDocument = "Tavelin - Liste des groupes";
        Essai.R.CalculerMiseEnPage();
        ASSERT_GT(Essai.R.LignesParPage, 0u);
        Largeurs.clear();
        ASSERT_TRUE(Essai.R.PreparerPages(3, true));
        Pdf = test::DossierArtefacts() + "/liste-parametrable.pdf";
        EXPECT_TRUE(Essai.R.ExportPdf(Pdf));
        Essai.R.LibererPages();
    }

    // Selects the printed side's row r and presses the up (or down) arrow.
    void Deplacer(int r, bool haut) {
        P->Onglets->setCurrentWidget(P->OngletContenu);
        TVyxStringList* d = P->Selection->ListeDestination;
        TRect rect;
        d->RectangleCellule(0, r, rect);
        QTest::mouseClick(d->Client(), Qt::LeftButton, Qt::NoModifier, QPoint(rect.Left + 10, rect.Top + 4));
        QTest::mouseClick(haut ? P->Selection->BtnHaut : P->Selection->BtnBas, Qt::LeftButton);
    }

    void Capture(QWidget* w, const char* nom) {
        w->grab().toImage().save(QString::fromStdString(test::DossierArtefacts() + "/" + nom));
    }

    essai::GardeCrochet<OperationsImprimanteCourante> garde_;
    // The printer's minimums and the margins of earlier forms are not this one's.
    test::GardeMarges marges_;
    test::ImprimantesEssai Imprimantes;
    test::ImpressionEssai Essai{3};
    QWidget Fiche;
    TQRVCLImprimante* P = nullptr;
    TQRVCLListeParametrable* L = nullptr;
    std::unique_ptr<TGestionnaireColonnes> G;
    std::vector<double> Largeurs;
    std::string Pdf;
    bool Actif = false;
};

TEST(GestionnaireColonnes, ChargementDUnGenreSansColonneImprimee) {
    PreparerCatalogue(1);  // printable, none printed
    FormeListe f;
    EXPECT_EQ(Noms(f.P->Selection->ElementsOrigine),
              (std::vector<std::string>{"ColGroupeNom", "ColGroupeClasse", "ColGroupeEffectif", "ColGroupeNotation"}));
    EXPECT_EQ(f.P->Selection->ElementsDestination.Nombre, 0u);
    EXPECT_TRUE(Affichees(*f.L).empty());
    EXPECT_EQ(f.L->Liste->LireNombreColonnes(), 5);
    EXPECT_EQ(f.G->GenreListe, 5);
}

TEST(GestionnaireColonnes, MonterEchangeEtAppliquerRefuseUnCoteVide) {
    PreparerCatalogue();
    FormeListe f;
    ASSERT_TRUE(f.Actif);
    EXPECT_EQ(Affichees(*f.L),
              (std::vector<std::string>{"ColGroupeNom", "ColGroupeClasse", "ColGroupeEffectif", "ColGroupeNotation"}));
    // The third printed column up: its order and the second's are exchanged.
    f.Deplacer(3, true);
    EXPECT_EQ(Lire("ColGroupeEffectif").ordre, 2u);
    EXPECT_EQ(Lire("ColGroupeClasse").ordre, 3u);
    EXPECT_EQ(Noms(f.P->Selection->ElementsDestination),
              (std::vector<std::string>{"ColGroupeNom", "ColGroupeEffectif", "ColGroupeClasse", "ColGroupeNotation"}));
    EXPECT_EQ(Affichees(*f.L),
              (std::vector<std::string>{"ColGroupeNom", "ColGroupeEffectif", "ColGroupeClasse", "ColGroupeNotation"}));
    // Down again: Effectif goes under Classe, it and the columns after it renumbered.
    f.Deplacer(2, false);
    EXPECT_EQ(Lire("ColGroupeClasse").ordre, 3u);
    EXPECT_EQ(Lire("ColGroupeEffectif").ordre, 4u);
    EXPECT_EQ(Lire("ColGroupeNotation").ordre, 5u);
    EXPECT_EQ(Noms(f.P->Selection->ElementsDestination),
              (std::vector<std::string>{"ColGroupeNom", "ColGroupeClasse", "ColGroupeEffectif", "ColGroupeNotation"}));

    // A compulsory column may not leave the printed side.
    EXPECT_FALSE(f.G->EstColonneDeplacable(EnregistrementListeParametrable("ColGroupeNom")));
    EXPECT_TRUE(f.G->EstColonneDeplacable(EnregistrementListeParametrable("ColGroupeNotation")));
    EXPECT_FALSE(f.G->EstColonneDeplacable(0));

    // Emptying the printed side (as a chooser whose permissions a printout answered yes would) is
    // refused with the message; the catalogue keeps every printed bit and the chooser is refilled.
    test::MessagesScriptes messages;
    LongSetVider(f.P->Selection->ElementsDestination);
    f.G->AppliquerColonnes();
    ASSERT_EQ(messages.Textes.size(), 1u);
    EXPECT_EQ(messages.Textes[0], TraduireCle("TvlImpColonnesParametrablesColonneObligatoire"));
    EXPECT_EQ(messages.Titres[0], TraduireCle("TvlImpColonnesParametrablesOperationImpossible"));
    for (const char* n : {"ColGroupeNom", "ColGroupeClasse", "ColGroupeEffectif", "ColGroupeNotation"})
        EXPECT_EQ(Lire(n).drapeaux & kColonneAffichee, kColonneAffichee) << n;
    EXPECT_EQ(f.P->Selection->ElementsDestination.Nombre, 4u);
}

TEST(GestionnaireColonnes, LesOrdresRestentDistinctsQuandLaMonteeRenumerote) {
    PreparerCatalogue();
    FormeListe f;
    // Classe and Effectif share an order (a damaged or hand-made catalogue); the chooser shows
    // Effectif moved above Classe. The move renumbers Classe and every column after it, each from
    // its own order, so that no two printed columns end with the same order.
    ASSERT_TRUE(ChercherColonneListe(5, "ColGroupeEffectif"));
    LigneCouranteColonnes().Ordre = 2;
    StockageModifierRecord(CatalogueColonnesListes);
    const uint32_t nom = EnregistrementListeParametrable("ColGroupeNom"), classe = EnregistrementListeParametrable("ColGroupeClasse"),
                   effectif = EnregistrementListeParametrable("ColGroupeEffectif"), notation = EnregistrementListeParametrable("ColGroupeNotation");
    LongSet& d = f.P->Selection->ElementsDestination;
    LongSetVider(d);
    for (uint32_t e : {nom, effectif, classe, notation}) LongSetAjouterEnFin(e, d);
    StockageAllerAuRecord(CatalogueColonnesListes, notation);
    f.G->MonterColonne(effectif, classe);
    EXPECT_EQ(StockageNumeroRecordCourant(CatalogueColonnesListes), notation);  // the catalogue's row is kept
    std::vector<uint32_t> ordres;
    for (const char* n : {"ColGroupeNom", "ColGroupeEffectif", "ColGroupeClasse", "ColGroupeNotation"})
        ordres.push_back(Lire(n).ordre);
    EXPECT_EQ(ordres, (std::vector<uint32_t>{1, 2, 3, 5}));
}

TEST(GestionnaireColonnes, GlisserUneColonneEnregistreLesRangs) {
    PreparerCatalogue();
    FormeListe f;
    ASSERT_TRUE(f.Actif);
    // Drag "Notation" by its title onto "Nom", the first column.
    TVyxStringList* l = f.L->Liste->Liste;
    TRect de, vers;
    l->RectangleCellule(3, 0, de);
    l->RectangleCellule(0, 0, vers);
    QTest::mousePress(l->Client(), Qt::LeftButton, Qt::NoModifier, QPoint(de.Left + 20, de.Top + 5));
    QTest::mouseMove(l->Client(), QPoint(vers.Left + 10, vers.Top + 5));
    QTest::mouseRelease(l->Client(), Qt::LeftButton, Qt::NoModifier, QPoint(vers.Left + 10, vers.Top + 5));
    EXPECT_EQ(Affichees(*f.L),
              (std::vector<std::string>{"ColGroupeNotation", "ColGroupeNom", "ColGroupeClasse", "ColGroupeEffectif"}));
    EXPECT_LT(Lire("ColGroupeNotation").ordre, Lire("ColGroupeNom").ordre);
    EXPECT_LT(Lire("ColGroupeNom").ordre, Lire("ColGroupeClasse").ordre);
    EXPECT_EQ(Noms(f.P->Selection->ElementsDestination),
              (std::vector<std::string>{"ColGroupeNotation", "ColGroupeNom", "ColGroupeClasse", "ColGroupeEffectif"}));
}

// ---- End to end ----------------------------------------------------------------------------------

TEST(ListeParametrable, ImpressionChoisieImprimeeFermeeEtRetrouvee) {
    PreparerCatalogue();
    LibererProprietesImpression();
    TProprietes* options = ObtenirProprietesImpression().ObtenirProprietes("impListeGroupe");
    ASSERT_NE(options, nullptr);
    {
        FormeListe f(options);
        ASSERT_TRUE(f.Actif);
        ASSERT_EQ(f.L->LargeurZonePixels, 380);
        ASSERT_EQ(f.L->LargeurZoneMm, 190);  // 210 mm less the default 10 and 10
        f.P->Onglets->setCurrentWidget(f.P->OngletContenu);
        // "Effectif" up twice: it leads the printed columns.
        f.Deplacer(3, true);
        f.Deplacer(2, true);
        EXPECT_EQ(Noms(f.P->Selection->ElementsDestination),
                  (std::vector<std::string>{"ColGroupeEffectif", "ColGroupeNom", "ColGroupeClasse", "ColGroupeNotation"}));
        // "Classe" widened to 150 mm by typing it: it crosses the page's end and "Notation" falls beyond.
        TVyxStringList* l = f.L->Liste->Liste;
        TRect r;
        l->RectangleCellule(2, 1, r);
        ASSERT_TRUE(SaisirDansCellule(l->Client(), QPoint(r.Left + 10, r.Top + 5), "150")) << "no edit opened on the width";
        EXPECT_EQ(f.L->Liste->LireLargeurColonneNommee("ColGroupeClasse"), 299);
        EXPECT_EQ(Lire("ColGroupeClasse").largeur, 299);
        EXPECT_EQ(f.L->NombreColonnesImprimees(), 3);
        QApplication::processEvents();
        f.Capture(f.P, "liste-parametrable-panneau-contenu.png");
        f.Capture(f.L, "liste-parametrable.png");

        QTest::mouseClick(f.P->BtnImprimer, Qt::LeftButton);
        ASSERT_FALSE(f.Pdf.empty());
        // Effectif 91 pixels, Nom 101, Classe cut at the zone: 380 - 192 = 188; half a millimetre each.
        EXPECT_EQ(f.Largeurs, (std::vector<double>{455, 505, 940}));
        const std::string texte = test::Poppler("pdftotext", {"-layout", QString::fromStdString(f.Pdf), "-"});
        const size_t eff = texte.find("TEFFECTIF"), nom = texte.find("TNOM"), cla = texte.find("TCLASSE");
        ASSERT_NE(eff, std::string::npos) << texte;
        ASSERT_NE(nom, std::string::npos) << texte;
        ASSERT_NE(cla, std::string::npos) << texte;
        EXPECT_LT(eff, nom);
        EXPECT_LT(nom, cla);
        EXPECT_EQ(texte.find("TNOTATION"), std::string::npos) << texte;
        // The rows under their titles, read letter by letter ("Effectif2" once came back with an "ff"
        // ligature character).
        EXPECT_NE(texte.find("Effectif2"), std::string::npos) << texte;
        EXPECT_NE(texte.find("Nom2"), std::string::npos) << texte;
        EXPECT_NE(texte.find("Classe2"), std::string::npos) << texte;
        // Landscape (right margin 20 mm): the zone follows the page, every width keeps its millimetres.
        QTest::mouseClick(f.P->BtnPaysage, Qt::LeftButton);
        EXPECT_EQ(f.L->LargeurZoneMm, 267);
        EXPECT_EQ(f.L->ListeEnMm(f.L->Liste->LireLargeurColonneNommee("ColGroupeClasse") + 1), 150);
        QTest::mouseClick(f.P->BtnPortrait, Qt::LeftButton);
        // The form closes: the panel's options go into the printout's tree.
        f.P->SauverProprietes(options);
    }
    // The base's settings: the two blocks written through the shell's registry, then a fresh
    // catalogue and a fresh registry read them back.
    const TBlocParametres* blocs[2] = {};
    for (const TBlocParametres& b : RegistreCoquille().BlocsParametres()) {
        if (b.Cle == kBlocProprietesImpression) blocs[0] = &b;
        if (b.Cle == kBlocColonnesListes) blocs[1] = &b;
    }
    ASSERT_TRUE(blocs[0] && blocs[1]);
    rtl::MemoryStream flux;
    for (const TBlocParametres* b : blocs) b->Ecrire(flux);
    LibererProprietesImpression();
    PreparerCatalogue();
    flux.Seek(0, rtl::SeekOrigin::Begin);
    for (const TBlocParametres* b : blocs) ASSERT_TRUE(b->Lire(flux, 1)) << b->Cle;
    FormeListe f(ObtenirProprietesImpression().ObtenirProprietes("impListeGroupe"));
    EXPECT_EQ(Noms(f.P->Selection->ElementsDestination),
              (std::vector<std::string>{"ColGroupeEffectif", "ColGroupeNom", "ColGroupeClasse", "ColGroupeNotation"}));
    EXPECT_EQ(Affichees(*f.L),
              (std::vector<std::string>{"ColGroupeEffectif", "ColGroupeNom", "ColGroupeClasse", "ColGroupeNotation"}));
    EXPECT_EQ(f.L->Liste->LireLargeurColonneNommee("ColGroupeClasse"), 299);
    EXPECT_TRUE(f.P->SelectionPortrait());
    EXPECT_EQ(f.L->NombreColonnesImprimees(), 3);
    LibererProprietesImpression();
}

} // namespace
} // namespace tvl
