#pragma once
// The contacts panel of the absence mail-merge screen, in the day mode: for the pupil of the one
// selected row, the two guardians with their mobile numbers and SMS consent and the three persons
// to call in an emergency with their home and work numbers. Every number is corrected in place and
// written at once; the panel holds nothing and is filled again from the tables at each refresh.
#include <cstdint>
#include <functional>
#include <vector>

#include <QLineEdit>
#include <QWidget>

class QCheckBox;
class QGroupBox;

namespace tvl {

namespace vcl {
class TLabel;
}

// A number field: digits and blanks, at most 17 characters. Enter or Escape leaves it for the group
// box, and leaving it after a change stores it.
class TChampTelephonePublipostage : public QLineEdit {
public:
    explicit TChampTelephonePublipostage(QWidget* parent = nullptr);
    std::function<void()> SurSortie;
    std::function<void()> SurValidation;

protected:
    void keyReleaseEvent(QKeyEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
};

class TVoletContactsPublipostage : public QWidget {
public:
    explicit TVoletContactsPublipostage(QWidget* parent = nullptr);

    // Set by the host: the pupils (record numbers) of the selected rows, one per row; the mode; the
    // SMS boxes shown (the SMS service on and the right to send SMS about absences); the rows
    // rebuilt after an SMS consent changed; the screen laid out again when the panel is shown or
    // hidden (the list's columns take other widths beside it).
    std::function<std::vector<uint32_t>()> ElevesDesLignesChoisies;
    std::function<void()> ActualiserListePublipostage;
    std::function<void()> Redimensionner;
    uint8_t Mode = 1;
    bool AfficherContacts = true;
    void DefinirSMSVisibles(bool visibles);

    void ActualiserContacts();
    void InitialiserContacts();
    void CBAfficherContactsMouseUp();
    void CheckBoxSMSPortableMouseUp(int tag);
    void MaskPortable1Exit(int tag);
    void MEPerso1Exit(int tag);
    void MEProfe1Exit(int tag);
    void MaskPortable1KeyUp();

    QCheckBox* CBAfficherContacts; // above the list: the host places it
    QWidget* PanelContact;
    QGroupBox* GBContacts;
    vcl::TLabel *LabelPremierResponsable, *LabelSecondResponsable, *LabelTelResp1, *LabelTelResp2;
    TChampTelephonePublipostage *MaskPortable1, *MaskPortable2;
    QCheckBox *CheckBoxSMSPortable1, *CheckBoxSMSPortable2;
    vcl::TLabel *LabelResp1, *LabelResp2, *LabelResp3;
    TChampTelephonePublipostage *MEPerso1, *MEPerso2, *MEPerso3, *MEProfe1, *MEProfe2, *MEProfe3;

private:
    // The pupil of the one selected row; 0 otherwise.
    uint32_t EleveChoisi() const;
    TChampTelephonePublipostage* Perso(int n) const;
    TChampTelephonePublipostage* Profe(int n) const;
    bool remplissage_ = false;
};

} // namespace tvl
