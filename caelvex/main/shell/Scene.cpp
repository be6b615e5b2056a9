#include "Scene.h"

#include "AddDaytoDays.h"
#include "SubtractDayfromDays.h"

namespace {

struct SceneState {
    SimulatedInstant instant;
    ObserverState observer;
    bool open[kViewCount] = {};
    void (*redraw[kViewCount])() = {};
    void (*observerPageRedraw)() = nullptr;
};

SceneState scene;

int IndexOf(View view)
{
    return static_cast<int>(view);
}

} // namespace

const SimulatedInstant& Instant()
{
    return scene.instant;
}

void SetDate(double day, double month, double year)
{
    scene.instant.UTC_DayX = day;
    scene.instant.UTC_MonthX = month;
    scene.instant.UTC_YearX = year;
}

void SetPendingDate(int day, int month, int year)
{
    scene.instant.UTC_DayZ = day;
    scene.instant.UTC_MonthZ = month;
    scene.instant.UTC_YearZ = year;
}

void SetClockDate(int day, int month, int year)
{
    scene.instant.Current_day = day;
    scene.instant.Current_month = month;
    scene.instant.Current_year = year;
}

void SetClockTimeOfDay(int hour, int minute, int second)
{
    scene.instant.Current_hour = hour;
    scene.instant.Current_minute = minute;
    scene.instant.Current_second = second;
}

void SetDisplayedDate(int day, int month, int year)
{
    scene.instant.days_CalX = day;
    scene.instant.months_CalX = month;
    scene.instant.years_CalX = year;
}

void StepClockDate(bool forward)
{
    SimulatedInstant& now = scene.instant;
    if (forward)
        AddDaytoDays(&now.Current_month, &now.Current_day, &now.Current_year);
    else
        SubtractDayfromDays(&now.Current_month, &now.Current_day, &now.Current_year);
}

void SetDateCheckResult(int result)
{
    scene.instant.CheckDateOK = result;
}

void ResetSimulatedInstant()
{
    scene.instant = SimulatedInstant();
}

const ObserverState& Observer()
{
    return scene.observer;
}

void SetObserverPlace(const LocationRecord& place)
{
    scene.observer.place = place;
}

void SetObserverHemispheres(const HemisphereFlags& flags)
{
    scene.observer.flags = flags;
}

void ResetObserver()
{
    scene.observer = ObserverState();
}

bool IsViewOpen(View view)
{
    return scene.open[IndexOf(view)];
}

void OpenView(View view)
{
    scene.open[IndexOf(view)] = true;
}

void CloseView(View view)
{
    scene.open[IndexOf(view)] = false;
}

void CloseAllViews()
{
    for (bool& open : scene.open)
        open = false;
}

void RegisterViewRedraw(View view, void (*redraw)())
{
    scene.redraw[IndexOf(view)] = redraw;
}

void RedrawOpenViews()
{
    for (int k = 0; k < kViewCount; ++k)
        if (scene.open[k] && scene.redraw[k])
            scene.redraw[k]();
}

void RegisterObserverPageRedraw(void (*redraw)())
{
    scene.observerPageRedraw = redraw;
}

void RedrawObserverPage()
{
    if (scene.observerPageRedraw)
        scene.observerPageRedraw();
}
