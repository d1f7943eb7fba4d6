#pragma once
// The letter templates' page of the communication tab in the real main window, for its tests: the
// list's cells found and clicked, templates created from the creation row (label typed, category
// chosen), a cell's entry answered, the confirmations answered Yes.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <deque>
#include <string>
#include <vector>

#include "../controls/Ecran.h"
#include "../dialogs/RepondeurSaisie.h"
#include "FenetreDemoEssai.h"
#include "app/FicheMenus.h"
#include "basefile/OuvertureBase.h"
#include "communication/archive/ConteneurCommunication.h"
#include "communication/letters/FicheLettreType.h"
#include "communication/letters/FichiersCourrier.h"
#include "controls/CommunicationPourEcrans.h"
#include "controls/LiensCoquille.h"
#include "controls/VclListeTriee.h"
#include "objectdb/Traduction.h"
#include "dialogs/FicheSelection.h"
#include "objectdb/Traduction.h"
#include "recordstore/Stockage.h"
#include "stations/ProcessusStation.h"
#include "tables/NumerosTables.h"
#include "tables/communication/TvlLettreType.h"

namespace tvl::essai_demo {

class LettresTypesOnglet : public FenetreSurDemo {
protected:
    // Confirmations answered Yes, the other messages kept and answered OK.
    void RepondreOui() {
        ProcAfficherMessage = [this](bool, const std::string& texte, const std::string&, uint8_t, uint8_t boutons, QWidget*, bool) {
            messages.push_back(texte);
            if (boutons & mbOui) return int(vcl::mrYes);
            return int((boutons & mbOK) ? vcl::mrOk : vcl::mrNo);
        };
    }
    static TVyxStringList* Liste() { return ListeLettresTypes()->Liste; }
    static QPoint Milieu(const vcl::TRect& r) { return QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2); }
    static QPoint Cellule(int colonne, int rangee) {
        vcl::TRect r;
        Liste()->RectangleCellule(colonne, rangee, r);
        return Milieu(r);
    }
    // The list's grid row of a template, -1 when it is not listed.
    static int Rangee(uint32_t lettre) {
        const std::vector<uint32_t> lignes = LignesListeLettresTypes();
        const auto i = std::find(lignes.begin(), lignes.end(), lettre);
        return i == lignes.end() ? -1 : int(i - lignes.begin()) + PremiereLigneLettresTypes();
    }
    static uint32_t Lettre(const std::string& libelle) {
        if (!TrouverLettreTypeParLibelle(libelle)) return 0;
        return NumeroCourant(UniteLettresTypes());
    }
    static LettreType Record(uint32_t lettre) {
        TPositionSauvee garde(UniteLettresTypes().Table());
        EXPECT_TRUE(StockageAllerAuRecord(UniteLettresTypes().Table(), lettre));
        return LettreTypeCourante();
    }
    static bool FichierCourrierExiste(const std::string& nom) { return !nom.empty() && QFileInfo::exists(QString::fromStdString(RepertoireCourrier() + nom)); }
    // The category chooser answered: the row of that category clicked, then Valider.
    static void ChoisirElement(TFicheSelection* d, uint32_t element) {
        int position = 0;
        for (int p = 1; AllerALigneSelection(p) && LigneSel().Affichee; ++p)
            if (LigneSel().Element == element && !LigneSel().Entete) position = p;
        if (position == 0) return QTest::mouseClick(d->BoutonAnnuler, Qt::LeftButton);
        TVyxStringList* l = d->ListeSelection->Liste;
        vcl::TRect r;
        l->RectangleCellule(0, position - 1 + l->FixedRows(), r);
        QTest::mouseClick(l->Client(), Qt::LeftButton, {}, Milieu(r));
        QTest::mouseClick(d->BoutonValider, Qt::LeftButton);
    }
    // A template made from the creation row: the label typed, then the category chosen.
    void Creer(const std::string& libelle, uint8_t categorie) {
        test::RepondeurSaisie saisies({libelle});
        test::Repondeur<TFicheSelection> choix([categorie](TFicheSelection* d) { ChoisirElement(d, categorie); });
        QTest::mouseClick(Liste()->Client(), Qt::LeftButton, {}, Cellule(0, PremiereLigneLettresTypes() - 1));
        essai_coquille::TournerJusquAOisivete();
    }
    // A double click on a template's cell, and the entries answered.
    void Modifier(uint32_t lettre, int colonne, std::deque<std::string> textes) {
        const int r = Rangee(lettre);
        ASSERT_GE(r, 0);
        test::RepondeurSaisie saisies(std::move(textes));
        QTest::mouseClick(Liste()->Client(), Qt::LeftButton, {}, Cellule(colonne, r));
        essai_coquille::TournerJusquAOisivete();
        QTest::mouseDClick(Liste()->Client(), Qt::LeftButton, {}, Cellule(colonne, r));
        essai_coquille::TournerJusquAOisivete();
    }
    bool Vu(const char* cle) const { return std::find(messages.begin(), messages.end(), TraduireCle(cle)) != messages.end(); }
};

} // namespace tvl::essai_demo
