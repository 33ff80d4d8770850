// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "unit1_layout.h"

#include "unit1_panels.h"

#include <type_traits>

using controls::TEdit;
using controls::TPanel;
using controls::TUpDown;

namespace {

using F = TForm1;

// Describes the whole window as a constant table, one row per control, for buildForm to carry out.
// Small helpers, one per kind of control, fill in the fields that kind uses, so the table states
// only what differs between controls. The template argument names the TForm1 member that will hold
// the control, and bindTo turns it into a function the row can carry. Nothing is created here:
// parents, boxes and handlers are member pointers, resolved later against the actual form.
template <auto Member>
void bindTo(TForm1& form, QWidget* control)
{
    using Control = std::remove_pointer_t<std::remove_reference_t<decltype(form.*Member)>>;
    // The cast is unchecked. A helper must be given a member whose type fits the control it
    // describes: label<&F::Edit1> would compile, yet leave a TEdit pointer aimed at a TLabel.
    form.*Member = static_cast<Control*>(control);
}

// Takes no parent, since panels lie on the window itself. The role is the family's name from
// panelRow; it becomes the panel's accessible name and then the prefix of the names of the
// controls inside, so changing it there changes them all.
template <auto M>
ControlRow panel(const char* name, QRect place, quint32 color, int tabOrder, plot::Family family)
{
    // Designated initialisers must follow the order in which ControlRow declares its fields, here
    // and in the helpers below; a new field goes in at its declared place.
    return {.kind = ControlKind::Panel, .name = name, .bind = bindTo<M>, .place = place,
            .role = panelRow(family).name, .tabOrder = tabOrder, .color = color};
}

// Labels get no role and no tab order: they speak their own text and take no focus stop. Only the
// top left corner of place counts, because buildForm lets a label size itself; the width and
// height in the rows have no effect.
template <auto M>
ControlRow label(const char* name, TPanel* F::*parent, QRect place, const char* text, int charHeight = 0)
{
    return {.kind = ControlKind::Label, .name = name, .bind = bindTo<M>, .parent = parent,
            .place = place, .text = text, .charHeight = charHeight};
}

// The text is the value shown at the start. It is written separately from the position of the
// spinner beside the box, so the two must be kept equal by hand, as with "2" and 2 for Edit7.
template <auto M>
ControlRow valueBox(const char* name, TPanel* F::*parent, QRect place, const char* text, int tabOrder,
                    const char* role)
{
    return {.kind = ControlKind::ValueBox, .name = name, .bind = bindTo<M>, .parent = parent,
            .place = place, .text = text, .role = role, .tabOrder = tabOrder};
}

// The default role serves the name box on each panel. The credit line uses the same kind of
// control but passes its own role, and a null parent to lie on the window.
template <auto M>
ControlRow nameBox(const char* name, TPanel* F::*parent, QRect place, const char* text, int tabOrder,
                   const char* role = "название функции")
{
    return {.kind = ControlKind::NameBox, .name = name, .bind = bindTo<M>, .parent = parent,
            .place = place, .text = text, .role = role, .tabOrder = tabOrder};
}

// box names the value box this spinner changes; buildForm looks it up after all the controls
// exist, so box and spinner may stand in either order. No role is given, because the spoken name
// is made from the box's role: UpDown1 with Edit1 becomes "Кубическая функция: изменить
// коэффициент a". No tab order is given either, so the Tab key goes to the box and not to the
// spinner.
template <auto M>
ControlRow upDown(const char* name, TPanel* F::*parent, QRect place, TEdit* F::*box, int min, int max,
                  int position, void (F::*onClick)(TUpDown::Button))
{
    return {.kind = ControlKind::UpDown, .name = name, .bind = bindTo<M>, .parent = parent,
            .place = place, .min = min, .max = max, .position = position, .associate = box,
            .onClick = onClick};
}

// No box is named here: the link from the bar to its scale box is inside the onChange handler,
// which writes the position there. A bar moved to another panel therefore needs a handler for that
// panel too.
template <auto M>
ControlRow trackBar(const char* name, TPanel* F::*parent, QRect place, int min, int max, int position,
                    int tabOrder, void (F::*onChange)())
{
    return {.kind = ControlKind::TrackBar, .name = name, .bind = bindTo<M>, .parent = parent,
            .place = place, .role = "ползунок масштаба", .tabOrder = tabOrder, .min = min, .max = max, .position = position,
            .onChange = onChange};
}

template <auto M>
ControlRow plotImage(const char* name, TPanel* F::*parent, QRect place)
{
    return {.kind = ControlKind::PlotImage, .name = name, .bind = bindTo<M>, .parent = parent,
            .place = place, .role = "график"};
}

// Two fields are used in a special way: text holds the resource path that createControl loads the
// picture from, and role holds the formula in words and signs, since a screen reader cannot read
// it off the picture.
template <auto M>
ControlRow picture(const char* name, TPanel* F::*parent, QRect place, const char* resource,
                   const char* formula)
{
    return {.kind = ControlKind::FormulaPicture, .name = name, .bind = bindTo<M>, .parent = parent,
            .place = place, .text = resource, .role = formula};
}

// The straight-line panel does not use this constant: its heading ends in a space, so it is
// spelled out in its row.
constexpr const char* kFunctionParameters = "параметры функции";
constexpr const char* kPlaneParameters = "параметры плоскости ";
constexpr const char* kScale = "h =";
// Character heights for the coefficient letters and for the "h =" caption. The headings pass none
// and keep the label's own font.
constexpr int kLetterHeight = 21;
constexpr int kScaleHeight = 16;

}  // namespace

std::span<const ControlRow> formLayout()
{
    // Static because the returned span only points at the rows; they are made once, on the first
    // call. Places are relative to the parent, so Edit7 at y 128 in Panel2, itself at y 336, lies
    // at 464 in the window. A spinner starts where its box ends: Edit1 at x 264 and 19 wide puts
    // UpDown1 at 283, so moving or widening a box means moving its spinner. A panel's scale is
    // stated three times, in the box, the spinner and the track bar, and all three start at 20.
    static const ControlRow rows[] = {
        // Cubic.
        panel<&F::Panel1>("Panel1", {0, 0, 432, 336}, kMenuHighlight, 0, plot::Family::Cubic),
        picture<&F::Image3>("Image3", &F::Panel1, {32, 16, 191, 35}, ":/formulas/cubic.jpg", "формула y = ax³ + bx² + cx + d"),
        plotImage<&F::Image1>("Image1", &F::Panel1, {24, 64, 232, 232}),
        label<&F::Label8>("Label8", &F::Panel1, {287, 32, 114, 15}, kFunctionParameters),
        label<&F::Label4>("Label4", &F::Panel1, {272, 56, 11, 30}, "a", kLetterHeight),
        label<&F::Label5>("Label5", &F::Panel1, {313, 56, 12, 30}, "b", kLetterHeight),
        label<&F::Label6>("Label6", &F::Panel1, {359, 56, 10, 30}, "c", kLetterHeight),
        label<&F::Label7>("Label7", &F::Panel1, {304, 121, 12, 30}, "d", kLetterHeight),
        valueBox<&F::Edit1>("Edit1", &F::Panel1, {264, 88, 19, 23}, "1", 2, "коэффициент a"),
        upDown<&F::UpDown1>("UpDown1", &F::Panel1, {283, 88, 17, 23}, &F::Edit1, -10, 10, 1, &F::UpDown1Click),
        valueBox<&F::Edit2>("Edit2", &F::Panel1, {304, 88, 21, 23}, "1", 3, "коэффициент b"),
        upDown<&F::UpDown2>("UpDown2", &F::Panel1, {325, 88, 17, 23}, &F::Edit2, -10, 10, 1, &F::UpDown2Click),
        valueBox<&F::Edit3>("Edit3", &F::Panel1, {352, 88, 24, 23}, "1", 4, "коэффициент c"),
        upDown<&F::UpDown3>("UpDown3", &F::Panel1, {376, 88, 17, 23}, &F::Edit3, -10, 10, 1, &F::UpDown3Click),
        valueBox<&F::Edit4>("Edit4", &F::Panel1, {264, 128, 19, 23}, "1", 5, "коэффициент d"),
        upDown<&F::UpDown4>("UpDown4", &F::Panel1, {283, 128, 16, 23}, &F::Edit4, -20, 20, 1, &F::UpDown4Click),
        label<&F::Label2>("Label2", &F::Panel1, {280, 160, 126, 15}, kPlaneParameters),
        label<&F::Label1>("Label1", &F::Panel1, {286, 206, 24, 21}, kScale, kScaleHeight),
        valueBox<&F::m>("m", &F::Panel1, {320, 206, 32, 23}, "20", 0, "масштаб h"),
        upDown<&F::UpDown5>("UpDown5", &F::Panel1, {352, 206, 17, 23}, &F::m, 5, 50, 20, &F::UpDown5Click),
        trackBar<&F::TrackBar1>("TrackBar1", &F::Panel1, {272, 256, 130, 32}, 5, 50, 20, 1, &F::TrackBar1Change),
        nameBox<&F::Edit20>("Edit20", &F::Panel1, {80, 304, 128, 23}, "Кубическая функция", 6),

        // Straight line.
        panel<&F::Panel2>("Panel2", {0, 336, 432, 336}, 0x35FDF8, 1, plot::Family::StraightLine),
        picture<&F::Image6>("Image6", &F::Panel2, {32, 24, 120, 29}, ":/formulas/line.jpg", "формула y = ax + b"),
        plotImage<&F::Image5>("Image5", &F::Panel2, {24, 72, 232, 232}),
        label<&F::Label17>("Label17", &F::Panel2, {288, 40, 117, 15}, "параметры функции "),
        label<&F::Label14>("Label14", &F::Panel2, {296, 88, 11, 30}, "a", kLetterHeight),
        label<&F::Label15>("Label15", &F::Panel2, {336, 88, 12, 30}, "b", kLetterHeight),
        valueBox<&F::Edit7>("Edit7", &F::Panel2, {283, 128, 25, 23}, "2", 0, "коэффициент a"),
        upDown<&F::UpDown9>("UpDown9", &F::Panel2, {308, 128, 17, 23}, &F::Edit7, -10, 10, 2, &F::UpDown6Click),
        valueBox<&F::Edit8>("Edit8", &F::Panel2, {328, 128, 24, 23}, "1", 1, "коэффициент b"),
        upDown<&F::UpDown10>("UpDown10", &F::Panel2, {352, 128, 17, 23}, &F::Edit8, -10, 10, 1, &F::UpDown7Click),
        label<&F::Label16>("Label16", &F::Panel2, {280, 176, 126, 15}, kPlaneParameters),
        label<&F::Label18>("Label18", &F::Panel2, {287, 216, 24, 21}, kScale, kScaleHeight),
        valueBox<&F::m2>("m2", &F::Panel2, {320, 216, 32, 23}, "20", 2, "масштаб h"),
        upDown<&F::UpDown11>("UpDown11", &F::Panel2, {352, 216, 16, 23}, &F::m2, 0, 100, 20, &F::UpDown8Click),
        trackBar<&F::TrackBar2>("TrackBar2", &F::Panel2, {268, 264, 137, 33}, 5, 50, 20, 3, &F::TrackBar2Change),
        nameBox<&F::Edit23>("Edit23", &F::Panel2, {88, 309, 104, 23}, "Функция прямой", 4),

        // Parabola.
        panel<&F::Panel3>("Panel3", {432, 0, 416, 336}, 0x34FE53, 2, plot::Family::Parabola),
        picture<&F::Image4>("Image4", &F::Panel3, {40, 16, 144, 35}, ":/formulas/parabola.jpg", "формула y = ax² + bx + c"),
        plotImage<&F::Image2>("Image2", &F::Panel3, {24, 64, 232, 232}),
        label<&F::Label19>("Label19", &F::Panel3, {285, 32, 114, 15}, kFunctionParameters),
        label<&F::Label10>("Label10", &F::Panel3, {285, 72, 11, 30}, "a", kLetterHeight),
        label<&F::Label11>("Label11", &F::Panel3, {332, 72, 12, 30}, "b", kLetterHeight),
        label<&F::Label12>("Label12", &F::Panel3, {374, 72, 10, 30}, "c", kLetterHeight),
        valueBox<&F::Edit5>("Edit5", &F::Panel3, {280, 112, 25, 23}, "1", 2, "коэффициент a"),
        upDown<&F::UpDown6>("UpDown6", &F::Panel3, {305, 112, 16, 23}, &F::Edit5, -10, 10, 1, &F::UpDown9Click),
        valueBox<&F::Edit6>("Edit6", &F::Panel3, {328, 112, 24, 23}, "1", 3, "коэффициент b"),
        upDown<&F::UpDown7>("UpDown7", &F::Panel3, {352, 112, 16, 23}, &F::Edit6, -10, 10, 1, &F::UpDown10Click),
        valueBox<&F::Edit9>("Edit9", &F::Panel3, {374, 112, 21, 23}, "1", 4, "коэффициент c"),
        upDown<&F::UpDown8>("UpDown8", &F::Panel3, {395, 112, 16, 23}, &F::Edit9, -10, 10, 1, &F::UpDown11Click),
        label<&F::Label9>("Label9", &F::Panel3, {273, 160, 126, 15}, kPlaneParameters),
        label<&F::Label3>("Label3", &F::Panel3, {272, 206, 24, 21}, kScale, kScaleHeight),
        valueBox<&F::m1>("m1", &F::Panel3, {304, 206, 32, 23}, "20", 0, "масштаб h"),
        upDown<&F::UpDown13>("UpDown13", &F::Panel3, {336, 206, 17, 23}, &F::m1, 5, 50, 20, &F::UpDown12Click),
        trackBar<&F::TrackBar3>("TrackBar3", &F::Panel3, {267, 256, 131, 25}, 5, 50, 20, 1, &F::TrackBar3Change),
        nameBox<&F::Edit21>("Edit21", &F::Panel3, {80, 304, 72, 23}, "Парабола", 5),

        // Hyperbola.
        panel<&F::Panel4>("Panel4", {432, 336, 416, 336}, 0x9E00BF, 3, plot::Family::Hyperbola),
        picture<&F::Image8>("Image8", &F::Panel4, {40, 8, 97, 57}, ":/formulas/hyperbola.jpg", "формула y = a/x + b"),
        plotImage<&F::Image7>("Image7", &F::Panel4, {24, 72, 232, 232}),
        label<&F::Label24>("Label24", &F::Panel4, {285, 40, 114, 15}, kFunctionParameters),
        label<&F::Label21>("Label21", &F::Panel4, {285, 88, 11, 30}, "a", kLetterHeight),
        label<&F::Label22>("Label22", &F::Panel4, {332, 88, 12, 30}, "b", kLetterHeight),
        valueBox<&F::Edit10>("Edit10", &F::Panel4, {280, 128, 25, 23}, "1", 2, "коэффициент a"),
        upDown<&F::UpDown12>("UpDown12", &F::Panel4, {305, 128, 17, 23}, &F::Edit10, -10, 10, 1, &F::UpDown13Click),
        valueBox<&F::Edit11>("Edit11", &F::Panel4, {328, 128, 24, 23}, "1", 3, "коэффициент b"),
        upDown<&F::UpDown14>("UpDown14", &F::Panel4, {352, 128, 17, 23}, &F::Edit11, -10, 10, 1, &F::UpDown14Click),
        label<&F::Label20>("Label20", &F::Panel4, {272, 176, 126, 15}, kPlaneParameters),
        label<&F::Label13>("Label13", &F::Panel4, {272, 216, 24, 21}, kScale, kScaleHeight),
        valueBox<&F::m3>("m3", &F::Panel4, {305, 216, 32, 23}, "20", 0, "масштаб h"),
        upDown<&F::UpDown16>("UpDown16", &F::Panel4, {337, 216, 17, 23}, &F::m3, 5, 50, 20, &F::UpDown15Click),
        trackBar<&F::TrackBar4>("TrackBar4", &F::Panel4, {273, 264, 122, 25}, 5, 50, 20, 1, &F::TrackBar4Change),
        nameBox<&F::Edit24>("Edit24", &F::Panel4, {80, 309, 80, 23}, "Гипербола", 4),

        // Exponential.
        panel<&F::Panel5>("Panel5", {848, 0, 416, 336}, 0x4080FF, 4, plot::Family::Exponential),
        picture<&F::Image10>("Image10", &F::Panel5, {32, 16, 104, 35}, ":/formulas/exponential.jpg", "формула y = aˣ + b"),
        plotImage<&F::Image9>("Image9", &F::Panel5, {24, 64, 232, 232}),
        label<&F::Label29>("Label29", &F::Panel5, {272, 32, 114, 15}, kFunctionParameters),
        label<&F::Label26>("Label26", &F::Panel5, {280, 72, 11, 30}, "a", kLetterHeight),
        label<&F::Label27>("Label27", &F::Panel5, {320, 72, 12, 30}, "b", kLetterHeight),
        valueBox<&F::Edit12>("Edit12", &F::Panel5, {272, 120, 17, 23}, "2", 2, "коэффициент a"),
        upDown<&F::UpDown15>("UpDown15", &F::Panel5, {289, 120, 17, 23}, &F::Edit12, 1, 10, 2, &F::UpDown16Click),
        valueBox<&F::Edit13>("Edit13", &F::Panel5, {314, 120, 18, 23}, "1", 3, "коэффициент b"),
        upDown<&F::UpDown17>("UpDown17", &F::Panel5, {332, 120, 17, 23}, &F::Edit13, -10, 10, 1, &F::UpDown17Click),
        label<&F::Label25>("Label25", &F::Panel5, {267, 160, 126, 15}, kPlaneParameters),
        label<&F::Label23>("Label23", &F::Panel5, {272, 206, 24, 21}, kScale, kScaleHeight),
        valueBox<&F::m4>("m4", &F::Panel5, {304, 206, 32, 23}, "20", 0, "масштаб h"),
        upDown<&F::UpDown19>("UpDown19", &F::Panel5, {336, 206, 17, 23}, &F::m4, 5, 50, 20, &F::UpDown18Click),
        trackBar<&F::TrackBar5>("TrackBar5", &F::Panel5, {264, 256, 131, 25}, 5, 50, 20, 1, &F::TrackBar5Change),
        nameBox<&F::Edit22>("Edit22", &F::Panel5, {88, 304, 152, 23}, "Показательная функция", 4),

        // Logarithmic.
        panel<&F::Panel7>("Panel7", {848, 336, 416, 334}, 0x000080, 5, plot::Family::Logarithmic),
        picture<&F::Image14>("Image14", &F::Panel7, {32, 20, 128, 35}, ":/formulas/logarithm.jpg", "формула y = logₐ x + b"),
        plotImage<&F::Image13>("Image13", &F::Panel7, {24, 72, 232, 225}),
        label<&F::Label38>("Label38", &F::Panel7, {272, 40, 114, 15}, kFunctionParameters),
        label<&F::Label36>("Label36", &F::Panel7, {280, 88, 11, 30}, "a", kLetterHeight),
        label<&F::Label37>("Label37", &F::Panel7, {320, 88, 12, 30}, "b", kLetterHeight),
        valueBox<&F::Edit16>("Edit16", &F::Panel7, {267, 128, 25, 23}, "2", 2, "коэффициент a"),
        upDown<&F::UpDown22>("UpDown22", &F::Panel7, {292, 128, 17, 23}, &F::Edit16, 2, 10, 2, &F::UpDown19Click),
        valueBox<&F::Edit17>("Edit17", &F::Panel7, {314, 128, 24, 23}, "1", 3, "коэффициент b"),
        upDown<&F::UpDown23>("UpDown23", &F::Panel7, {338, 128, 17, 23}, &F::Edit17, 1, 10, 1, &F::UpDown20Click),
        label<&F::Label35>("Label35", &F::Panel7, {272, 176, 126, 15}, kPlaneParameters),
        label<&F::Label34>("Label34", &F::Panel7, {264, 218, 24, 21}, kScale, kScaleHeight),
        valueBox<&F::m6>("m6", &F::Panel7, {304, 224, 32, 23}, "20", 0, "масштаб h"),
        upDown<&F::UpDown24>("UpDown24", &F::Panel7, {336, 224, 17, 23}, &F::m6, 5, 50, 20, &F::UpDown21Click),
        trackBar<&F::TrackBar7>("TrackBar7", &F::Panel7, {267, 264, 130, 25}, 5, 50, 20, 1, &F::TrackBar7Change),
        nameBox<&F::Edit25>("Edit25", &F::Panel7, {88, 308, 168, 23}, "Логарифмическая функция", 4),

        // The credit line, on the window below the logarithmic panel.
        nameBox<&F::Edit26>("Edit26", nullptr, {952, 674, 312, 23}, "«Кривограм» © 2026 — графики школьных функций", 6,
                               "о программе"),
    };
    // The span takes its length from the array, so a row can be added or removed without a count
    // to update.
    return rows;
}
